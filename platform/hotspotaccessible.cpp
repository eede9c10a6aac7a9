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
        // The keyboard's highlight stands for the focus: the label itself
        // never takes it.
        state.focusable = true;
        state.focused = label()->keyboardFocused();
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& actionName) override
    {
        // What the pointer cannot reach cannot be pressed or focused either.
        if (!label()->isVisible() || coveredByAnotherControl())
            return;
        if (actionName == pressAction())
            pressAsClick(*label());
        else if (actionName == setFocusAction())
            emit label()->focusRequested();
    }

private:
    HotspotLabel* label() const { return static_cast<HotspotLabel*>(widget()); }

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
