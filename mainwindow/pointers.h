#pragma once

#include <QCursor>
#include <QIcon>

// The pointer pictures and the program icon, from the built-in artwork.
QCursor handPointer();
QCursor notAvailablePointer();
QIcon programIcon();
