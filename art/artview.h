#pragma once

#include <QAbstractScrollArea>
#include <QAbstractSlider>

#include <memory>
#include <string>

#include "art/artcell.h"
#include "art/artlines.h"
#include "art/glyphpainter.h"
#include "platform/colouredtext.h"
#include "platform/twipgeometry.h"

// A step by which the keyboard scrolls the art area: one of the scroll bars'
// own actions, on the bar across (columns) or down (lines).
struct ArtScroll {
    Qt::Orientation bar = Qt::Vertical;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
};

// The steps of the art's zoom: one cell size larger, smaller, or the display's own.
enum class ArtZoomStep { in, out, reset };

// The art area: shows a text byte for byte, each byte drawn with its code
// page 437 glyph from the project's bitmap font drawn for the cell size in
// use, lines separated by CR LF. Read-only, no caret, no selection; scroll
// bars on both sides. The cells keep the font's six points on the display,
// or the size the reader zoomed to.
class ArtView final : public QAbstractScrollArea, public ColouredText {
    Q_OBJECT
public:
    ArtView(QWidget* parent, const DisplayScale& display, TwipRect rect);
    ~ArtView() override;

    TwipGeometry& twips() { return twips_; }

    // The bytes shown, shared with whoever set them; null shows nothing.
    const std::string& text() const { return lines_.text(); }
    void setText(std::shared_ptr<const std::string> text);

    ColourValue foreColor() const override { return foreColor_; }
    ColourValue backColor() const override { return backColor_; }
    void setForeColor(ColourValue colour) override;
    void setBackColor(ColourValue colour) override;

    // The display's scale changed: the glyphs take their new size and the
    // scroll range follows; the scroll position stays on the same cells as
    // far as the new range allows.
    void scaleChanged();

    // Scrolls by a step without taking the focus.
    void scroll(ArtScroll step);

    // Changes the cells' size by a step (Ctrl+wheel here, the keys through
    // the window); the cell at the top left stays there as far as the new
    // scroll range allows. The view's own pixel size never changes.
    void zoom(ArtZoomStep step);
    // The cell the art is drawn at now.
    ArtCell cell() const;

    // The whole text as the view draws it (its colours and cell size), for
    // saving, tests and tools; a null image for an empty text or one too
    // large for an image.
    QImage renderText();

signals:
    void clicked();
    void mouseMove();
    void gotFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Brings the painter's colours and cell size up to date with the view.
    void preparePainter();
    void updateScrollBars();
    // The cell size changed: the scroll range follows, the view repaints and
    // assistive technology hears the new size.
    void cellChanged();

    TwipGeometry twips_;
    ArtLines lines_;
    GlyphPainter painter_;
    ArtZoom zoom_;
    int wheelZoomDelta_ = 0; // Ctrl+wheel turned, in eighths of a degree, not yet a step
    ColourValue foreColor_ = Colours::gold;
    ColourValue backColor_ = Colours::black;
};
