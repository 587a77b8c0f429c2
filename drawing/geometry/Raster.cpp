#include "drawing/geometry/Raster.h"

#include <cstdlib>
#include <utility>

namespace kubrix::drawing {

TPixel RoundToPixel(const TPoint2& point) {
    return {static_cast<int>(point.X.RoundHalfUp()), static_cast<int>(point.Y.RoundHalfUp())};
}

void WalkLine(TPixel a, TPixel b, const std::function<void(TPixel pixel, int step)>& plot) {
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
    TPixel pixel = a;
    for (int i = 0; i <= major; ++i) {
        plot(pixel, i);
        if (error > 0) {
            (xMajor ? pixel.Y : pixel.X) += xMajor ? sy : sx;
            error -= 2 * major;
        }
        error += 2 * minor;
        (xMajor ? pixel.X : pixel.Y) += xMajor ? sx : sy;
    }
}

void DrawLine(TBitmap& bitmap, TPixel a, TPixel b, TLineStyle style) {
    WalkLine(a, b, [&](TPixel pixel, int step) {
        const bool on = style == TLineStyle::Visible || step % (kDashOn + kDashOff) < kDashOn;
        if (on && bitmap.Contains(pixel.X, pixel.Y)) {
            bitmap.SetBlack(pixel.X, pixel.Y);
        }
    });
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
