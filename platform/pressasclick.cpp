#include "platform/pressasclick.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

void pressAsClick(QWidget& control)
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    // Queued: Qt drops the call if the control is destroyed before it runs.
    QMetaObject::invokeMethod(&control, "clicked", Qt::QueuedConnection);
}
