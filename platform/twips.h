#pragma once

#include <QPointF>
#include <QRect>

// Window and control coordinates are kept in twips (1440 to the inch), as
// single-precision numbers; pixels are twips divided by the display's twips
// per pixel.
struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The scale the design is laid out at: 15 twips per pixel, 96 dots per inch.
constexpr float designTwipsPerPixel = 15;

struct TwipsPerPixel {
    float x = designTwipsPerPixel;
    float y = designTwipsPerPixel;
};

// The whole-pixel rectangle a twip rectangle covers: each edge is rounded on
// its own, so neighbouring controls share edges and fractional sizes do not
// accumulate.
QRect toPixels(const TwipRect& r, TwipsPerPixel tpp);

// One coordinate converted to the nearest whole pixel.
int toPixel(float twips, float twipsPerPixel);

// A pointer position in pixels, as twips.
QPointF toTwips(QPointF pixels, TwipsPerPixel tpp);
