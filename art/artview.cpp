#include "art/artview.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "art/artviewaccessible.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int sunkenFrameWidth = 2;

int clampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

// Scrolling goes by whole cells: the range lets the last cell show in full.
void setCellRange(QScrollBar& bar, qint64 cells, int viewPixels, int cellPixels)
{
    const auto visible = std::max<qint64>(1, viewPixels / cellPixels);
    bar.setRange(0, clampToInt(cells - visible));
    bar.setPageStep(clampToInt(visible));
    bar.setSingleStep(1);
}

} // namespace

ArtView::ArtView(QWidget* parent, const DisplayScale& display, TwipRect rect)
    : QAbstractScrollArea(parent), twips_(*this, display, rect)
{
    installArtViewAccessibility();
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(sunkenFrameWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    cellChanged();
}

ArtView::~ArtView() = default;

void ArtView::setText(std::shared_ptr<const std::string> text)
{
    lines_ = {}; // the old index goes before the new one is built
    lines_ = ArtLines(std::move(text));
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void ArtView::setForeColor(ColourValue colour)
{
    foreColor_ = colour;
    viewport()->update();
}

void ArtView::setBackColor(ColourValue colour)
{
    backColor_ = colour;
    viewport()->update();
}

void ArtView::scaleChanged()
{
    // The style sizes the scroll bars by the screen's dpi: the bars and the
    // viewport are laid out again, as at a start at this scale.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &relayout);
    cellChanged();
}

ArtCell ArtView::cell() const
{
    return zoom_.cell(twips_.twipsPerPixel());
}

void ArtView::zoom(ArtZoomStep step)
{
    const TwipsPerPixel tpp = twips_.twipsPerPixel();
    const bool changed = step == ArtZoomStep::in    ? zoom_.zoomIn(tpp)
                         : step == ArtZoomStep::out ? zoom_.zoomOut(tpp)
                                                    : zoom_.reset(tpp);
    if (changed) {
        cellChanged();
    }
}

// The scroll bars count whole cells, so their values keep the top-left cell;
// the new range clamps them where the text no longer reaches.
void ArtView::cellChanged()
{
    updateScrollBars();
    viewport()->update();
    const QSize size = cell().size();
    setAccessibleDescription(tr("Art drawn in cells of %1 by %2 pixels").arg(size.width()).arg(size.height()));
}

void ArtView::scroll(ArtScroll step)
{
    QScrollBar& bar = step.bar == Qt::Vertical ? *verticalScrollBar() : *horizontalScrollBar();
    bar.triggerAction(step.action);
}

QImage ArtView::renderText()
{
    preparePainter();
    return painter_.renderAll(lines_);
}

void ArtView::preparePainter()
{
    painter_.setColours(resolveColour(foreColor_, palette()), resolveColour(backColor_, palette()));
    painter_.setCell(cell());
}

void ArtView::updateScrollBars()
{
    const QSize cellSize = cell().size();
    // Works before the first layout too: with both bars always on, this is
    // the viewport's size.
    const QSize view = maximumViewportSize();
    setCellRange(*horizontalScrollBar(), lines_.longest(), view.width(), cellSize.width());
    setCellRange(*verticalScrollBar(), lines_.count(), view.height(), cellSize.height());
}

void ArtView::paintEvent(QPaintEvent* event)
{
    preparePainter();
    const CellGrid& grid = painter_.grid();
    const QRect target = event->rect();
    const ContentPoint origin{grid.columnEdge(horizontalScrollBar()->value()) + target.x(),
                              grid.rowEdge(verticalScrollBar()->value()) + target.y()};
    QPainter painter(viewport());
    painter_.paint(painter, target, origin, lines_);
}

void ArtView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ArtView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    viewport()->update();
}

// Ctrl+wheel zooms, a step per notch (a fine-grained wheel adds up to one);
// any other wheel scrolls.
void ArtView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        wheelZoomDelta_ = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    wheelZoomDelta_ += event->angleDelta().y();
    for (; wheelZoomDelta_ >= notch; wheelZoomDelta_ -= notch) {
        zoom(ArtZoomStep::in);
    }
    for (; wheelZoomDelta_ <= -notch; wheelZoomDelta_ += notch) {
        zoom(ArtZoomStep::out);
    }
}

// Pointer events on the frame and the scroll bars' corner: the scroll area
// leaves them unhandled, and passed on they would start a drag of the window
// underneath. They count as moves over the art area, never as clicks.
bool ArtView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        event->accept();
        return true;
    default:
        return QAbstractScrollArea::event(event);
    }
}

// A press in the art area belongs to it: passed on, it would start a drag
// of the window underneath.
void ArtView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ArtView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void ArtView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMove();
}

void ArtView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ArtView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    emit gotFocus();
}
