#include "platform/hotspotaccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include "platform/hotspotlabel.h"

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
        // As a click outside an open pop-up menu, a press then only closes it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        // The screen reader gets its answer first: a click may open a pop-up
        // menu that waits for a choice, and the reader must not wait with it.
        QMetaObject::invokeMethod(
            label,
            [guard = QPointer<HotspotLabel>(label)] {
                if (guard)
                    emit guard->clicked();
            },
            Qt::QueuedConnection);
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
