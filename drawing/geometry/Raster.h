#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/LineSet.h"

#include <functional>
#include <vector>

namespace kubrix::drawing {

// Hidden lines: kDashOn pixels drawn, kDashOff pixels left white, starting with a dash at the
// canonical start of each hidden run.
inline constexpr int kDashOn = 4;
inline constexpr int kDashOff = 3;

struct TPixel {
    int X = 0;
    int Y = 0;
    bool operator==(const TPixel&) const = default;
    bool operator<(const TPixel& o) const { return X != o.X ? X < o.X : Y < o.Y; }
};

// Rounds each coordinate to the nearest pixel, exact halves toward +infinity.
TPixel RoundToPixel(const TPoint2& point);

// The pixels of a one-pixel line by integer Bresenham, always stepped from the smaller endpoint,
// so a line gives the same pixels whichever way round it is passed. `plot` gets each pixel and
// its step from that endpoint (0 there), in order.
void WalkLine(TPixel a, TPixel b, const std::function<void(TPixel pixel, int step)>& plot);

// The line of WalkLine in black, dashed from the smaller endpoint when hidden. Pixels outside
// the bitmap are skipped.
void DrawLine(TBitmap& bitmap, TPixel a, TPixel b, TLineStyle style);

// Draws hidden lines first, then visible ones over them.
void DrawLines(TBitmap& bitmap, const std::vector<TLine2>& lines);

} // namespace kubrix::drawing
