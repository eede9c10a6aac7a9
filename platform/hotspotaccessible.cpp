#include "platform/hotspotaccessible.h"

#include <QAccessibleWidget>

#include "platform/hotspotlabel.h"
#include "platform/pressasclick.h"

namespace {

// A hotspot draws nothing, so without this a screen reader would find only
// an unnamed area.
class HotspotAccessible final : public QAccessibleWidget {
public:
    explicit HotspotAccessible(HotspotLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (coveredByAnotherControl())
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        auto* label = static_cast<HotspotLabel*>(widget());
        // What the pointer cannot reach cannot be pressed either.
        if (actionName != pressAction() || !label->isVisible() || coveredByAnotherControl())
            return;
        pressAsClick(*label);
    }

private:
    // Another control lies in front at the hotspot's centre, where the
    // pointer would land.
    bool coveredByAnotherControl() const
    {
        const QWidget* label = widget();
        const QWidget* parent = label->parentWidget();
        if (!parent || label->isHidden())
            return false;
        const QWidget* front = parent->childAt(label->geometry().center());
        return front && front != label;
    }
};

} // namespace

QAccessibleInterface* hotspotAccessibleFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<HotspotLabel*>(object))
        return new HotspotAccessible(label);
    return nullptr;
}
