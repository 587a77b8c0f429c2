#pragma once

#include "drawing/bitmap/Bitmap.h"

namespace kubrix::drawing {

// The three frame drawings behind and inside the view pictures.
Bitmap PlainFrame(); // 230x230 border
Bitmap AxisFrame();  // 290x290 border and the horizontal axis line
Bitmap CrossFrame(); // 290x290 border and the axis cross

} // namespace kubrix::drawing
