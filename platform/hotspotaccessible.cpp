#include "platform/hotspotaccessible.h"

#include <QAccessibleWidget>

#include "platform/hotspotlabel.h"

namespace {

// A hotspot draws nothing, so without this a screen reader would find only
// an unnamed area.
class HotspotAccessible final : public QAccessibleWidget {
public:
    explicit HotspotAccessible(HotspotLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            emit static_cast<HotspotLabel*>(widget())->clicked();
    }
};

QAccessibleInterface* hotspotAccessibleFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<HotspotLabel*>(object))
        return new HotspotAccessible(label);
    return nullptr;
}

} // namespace

void installHotspotAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(hotspotAccessibleFactory);
        return true;
    }();
    (void)installed;
}
