#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Screen readers see each hotspot as a button under its accessible name, and
// can press it and set the focus on it (AT-SPI's GrabFocus), which moves the
// keyboard's highlight there. A hotspot that another control covers, as the
// music-switch area lies behind the switch that is shown, is reported as not
// showing.
QAccessibleInterface* hotspotAccessibleFactory(const QString& className, QObject* object);
