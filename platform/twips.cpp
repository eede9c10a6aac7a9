/*
 * Twip-pixel conversion per axis, rounding half away from zero.
 */
#include "platform/twips.h"

#include <cmath>

int toPixel(float twips, float twipsPerPixel)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

QRect toPixels(const TwipRect& r, TwipsPerPixel tpp)
{
    const int x0 = toPixel(r.left, tpp.x);
    const int y0 = toPixel(r.top, tpp.y);
    // The far edges are rounded on their own: left 7 and width 7 at 15 twips per pixel give x 0
    // and width 1.
    const int x1 = toPixel(r.left + r.width, tpp.x);
    const int y1 = toPixel(r.top + r.height, tpp.y);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QPointF toTwips(QPointF pixels, TwipsPerPixel tpp)
{
    return {pixels.x() * tpp.x, pixels.y() * tpp.y};
}
