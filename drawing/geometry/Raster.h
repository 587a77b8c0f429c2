#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/LineSet.h"

#include <vector>

namespace kubrix::drawing {

// Rounds each coordinate to the nearest pixel, exact halves toward +infinity.
TPixel RoundToPixel(const TPoint2& point);

// The line of WalkLine in black, dashed from the smaller endpoint when hidden. Pixels outside
// the bitmap are skipped.
void DrawLine(TBitmap& bitmap, TPixel a, TPixel b, TLineStyle style);

// Draws hidden lines first, then visible ones over them.
void DrawLines(TBitmap& bitmap, const std::vector<TLine2>& lines);

} // namespace kubrix::drawing
