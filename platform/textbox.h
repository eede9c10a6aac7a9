#pragma once

#include <QLineEdit>

#include "platform/twipgeometry.h"

// A plain single-line text box placed in twips.
class TextBox final : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const DisplayScale& display, TwipRect rect, const QString& text);

    TwipGeometry& twips() { return twips_; }

private:
    TwipGeometry twips_;
};
