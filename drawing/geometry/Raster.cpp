/*
 * Draws exact picture lines into a bitmap by rounding both endpoints to pixels and leaving the
 * pixels between them to the bitmap. Equal endpoints round alike, so lines that meet there get the
 * same end pixel.
 */
#include "drawing/geometry/Raster.h"

namespace kubrix::drawing {

TPixel RoundToPixel(const TPoint2& point) {
    return {static_cast<int>(point.X.RoundHalfUp()), static_cast<int>(point.Y.RoundHalfUp())};
}

void DrawLine(TBitmap& bitmap, TPixel a, TPixel b, TLineStyle style) {
    bitmap.DrawLine(a, b, style);
}

void DrawLines(TBitmap& bitmap, const std::vector<TLine2>& lines) {
    for (TLineStyle style : {TLineStyle::Hidden, TLineStyle::Visible}) {
        for (const auto& line : lines) {
            if (line.Style == style) {
                DrawLine(bitmap, RoundToPixel(line.From), RoundToPixel(line.To), style);
            }
        }
    }
}

} // namespace kubrix::drawing
