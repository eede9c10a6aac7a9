/*
 * The TwipGeometry member sets the pixel geometry while constructing.
 */
#include "platform/textbox.h"

TextBox::TextBox(QWidget* parent, const DisplayScale& display, TwipRect rect, const QString& text)
    : QLineEdit(text, parent), twips_(*this, display, rect)
{
}
