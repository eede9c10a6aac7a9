#include "art/artviewaccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include "art/artview.h"

namespace {

class ArtViewAccessible final : public QAccessibleWidget {
public:
    explicit ArtViewAccessible(ArtView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }

    void doAction(const QString& actionName) override
    {
        auto* view = static_cast<ArtView*>(widget());
        if (!actionNames().contains(actionName) || !view->isVisible())
            return;
        // As a click outside an open pop-up menu, a press then only closes it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        // The menu waits for a choice; the screen reader gets its answer first.
        QMetaObject::invokeMethod(
            view,
            [guard = QPointer<ArtView>(view)] {
                if (guard)
                    emit guard->clicked();
            },
            Qt::QueuedConnection);
    }
};

QAccessibleInterface* artViewAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<ArtView*>(object))
        return new ArtViewAccessible(view);
    return nullptr;
}

} // namespace

void installArtViewAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(artViewAccessibleFactory);
        return true;
    }();
    (void)installed;
}
