#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// A top-level window of the program's own (a class made straight from
// QWidget, such as the skinned main window) is a window to a screen reader,
// named by its caption, rather than an unnamed filler; its decorative
// controls, the lines and pictures of the skin, are left out of its children.
QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object);
