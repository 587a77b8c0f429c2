#include "drawing/geometry/Raster.h"

#include <cstdlib>

namespace kubrix::drawing {

TPixel RoundToPixel(const TPoint2& point) {
    return {static_cast<int>(point.X.RoundHalfUp()), static_cast<int>(point.Y.RoundHalfUp())};
}

void DrawLine(TBitmap& bitmap, TPixel a, TPixel b, TLineStyle style) {
    if (b < a) {
        std::swap(a, b);
    }
    const int dx = std::abs(b.X - a.X);
    const int dy = std::abs(b.Y - a.Y);
    const int sx = b.X > a.X ? 1 : -1;
    const int sy = b.Y > a.Y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    int error = 2 * minor - major;
    int x = a.X;
    int y = a.Y;
    for (int i = 0; i <= major; ++i) {
        const bool on = style == TLineStyle::Visible || i % (kDashOn + kDashOff) < kDashOn;
        if (on && bitmap.Contains(x, y)) {
            bitmap.SetBlack(x, y);
        }
        if (error > 0) {
            (xMajor ? y : x) += xMajor ? sy : sx;
            error -= 2 * major;
        }
        error += 2 * minor;
        (xMajor ? x : y) += xMajor ? sx : sy;
    }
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
