#include "drawing/geometry/Raster.h"

#include <cstdlib>

namespace kubrix::drawing {

Pixel RoundToPixel(const Point2& point) {
    return {static_cast<int>(point.x.RoundHalfUp()), static_cast<int>(point.y.RoundHalfUp())};
}

void DrawLine(Bitmap& bitmap, Pixel a, Pixel b, LineStyle style) {
    if (b < a) {
        std::swap(a, b);
    }
    const int dx = std::abs(b.x - a.x);
    const int dy = std::abs(b.y - a.y);
    const int sx = b.x > a.x ? 1 : -1;
    const int sy = b.y > a.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    int error = 2 * minor - major;
    int x = a.x;
    int y = a.y;
    for (int i = 0; i <= major; ++i) {
        const bool on = style == LineStyle::Visible || i % (kDashOn + kDashOff) < kDashOn;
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

void DrawLines(Bitmap& bitmap, const std::vector<Line2>& lines) {
    for (LineStyle style : {LineStyle::Hidden, LineStyle::Visible}) {
        for (const auto& line : lines) {
            if (line.style == style) {
                DrawLine(bitmap, RoundToPixel(line.from), RoundToPixel(line.to), style);
            }
        }
    }
}

} // namespace kubrix::drawing
