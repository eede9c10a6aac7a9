#pragma once

class QWidget;

// A screen reader's Press on a control that answers clicks with a clicked()
// signal. As a click outside an open pop-up menu, a press then only closes
// the menu; otherwise clicked() is emitted once the reader has its answer,
// because a click may open a pop-up menu that waits for a choice and the
// reader must not wait with it.
void pressAsClick(QWidget& control);
