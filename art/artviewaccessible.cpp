/*
 * Registers a Qt accessibility factory that gives each ArtView a pane interface; its press and
 * show-menu actions both act as a click on the view through pressAsClick.
 */
#include "art/artviewaccessible.h"

#include <QAccessibleWidget>

#include "art/artview.h"
#include "platform/pressasclick.h"

namespace {

class ArtViewAccessible final : public QAccessibleWidget {
public:
    explicit ArtViewAccessible(ArtView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }

    void doAction(const QString& actionName) override
    {
        auto* view = static_cast<ArtView*>(widget());
        // An unknown action name or a hidden view is ignored, so nothing is pressed where the user
        // cannot see it.
        if (!actionNames().contains(actionName) || !view->isVisible())
            return;
        pressAsClick(*view);
    }
};

QAccessibleInterface* artViewAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<ArtView*>(object))
        return new ArtViewAccessible(view);
    // Any other object gets null, which leaves it to Qt's other factories.
    return nullptr;
}

} // namespace

void installArtViewAccessibility()
{
    // A function-local static is initialised once, so repeated calls install no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(artViewAccessibleFactory);
        return true;
    }();
    (void)installed;
}
