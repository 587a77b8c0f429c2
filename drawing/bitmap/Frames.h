#pragma once

#include "drawing/bitmap/Bitmap.h"

namespace kubrix::drawing {

// The three frame drawings behind and inside the view pictures.
TBitmap PlainFrame(); // 230x230 border
TBitmap AxisFrame();  // 290x290 border and the horizontal axis line
TBitmap CrossFrame(); // 290x290 border and the axis cross

} // namespace kubrix::drawing
