// X11 and Wayland send no scale messages of their own: the toolkit's screen
// signals (scalewatch.h) carry every change.

#include "platform/dpimessages.h"

class WindowDpiMessages::Filter {};

WindowDpiMessages::WindowDpiMessages(QWidget&, std::function<void(DotsPerInch)>) {}

WindowDpiMessages::~WindowDpiMessages() = default;
