/*
 * Registers the hotspot and window accessibility factories with Qt, once per program.
 */
#include "platform/accessibility.h"

#include <QAccessible>

#include "platform/hotspotaccessible.h"
#include "platform/windowaccessible.h"

void installAccessibility()
{
    // A static's initializer runs only once, so later calls add no factory.
    static const bool installed = [] {
        QAccessible::installFactory(hotspotAccessibleFactory);
        QAccessible::installFactory(windowAccessibleFactory);
        return true;
    }();
    (void)installed;
}
