#pragma once

class QWidget;

// On a Wayland desktop a program cannot place its own window; a drag is
// handed to the compositor instead. Returns true when it was handed over.
bool handDragToCompositor(QWidget& window);
