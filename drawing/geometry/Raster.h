#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/LineSet.h"

#include <vector>

namespace kubrix::drawing {

// Hidden lines: kDashOn pixels drawn, kDashOff pixels left white, starting with a dash at the
// canonical start of each hidden run.
inline constexpr int kDashOn = 4;
inline constexpr int kDashOff = 3;

struct Pixel {
    int x = 0;
    int y = 0;
    bool operator==(const Pixel&) const = default;
    bool operator<(const Pixel& o) const { return x != o.x ? x < o.x : y < o.y; }
};

// Rounds each coordinate to the nearest pixel, exact halves toward +infinity.
Pixel RoundToPixel(const Point2& point);

// One-pixel line by integer Bresenham, always stepped from the smaller endpoint, so a line
// gives the same pixels whichever way round it is passed. Pixels outside the bitmap are
// skipped.
void DrawLine(Bitmap& bitmap, Pixel a, Pixel b, LineStyle style);

// Draws hidden lines first, then visible ones over them.
void DrawLines(Bitmap& bitmap, const std::vector<Line2>& lines);

} // namespace kubrix::drawing
