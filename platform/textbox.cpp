#include "platform/textbox.h"

TextBox::TextBox(QWidget* parent, const Display& display, TwipRect rect, const QString& text)
    : QLineEdit(text, parent), twips_(*this, display, rect)
{
}
