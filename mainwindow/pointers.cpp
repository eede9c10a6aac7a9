#include "mainwindow/pointers.h"

#include "platform/picture.h"

#include "assets/iconsizes.h"

QCursor handPointer()
{
    // The fingertip is the hot spot.
    return QCursor(pngPicture(QStringLiteral(":/cursors/hand.png")), 12, 1);
}

QCursor notAvailablePointer()
{
    return QCursor(pngPicture(QStringLiteral(":/cursors/not-available.png")), 15, 15);
}

QIcon programIcon()
{
    // Qt decodes each picture as it is added: about 1.5 ms for the five.
    QIcon icon;
    for (int size : iconSizes)
        icon.addPixmap(pngPicture(QStringLiteral(":/icon/icon-%1.png").arg(size)));
    return icon;
}
