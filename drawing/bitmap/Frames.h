#pragma once

#include "drawing/bitmap/Bitmap.h"

namespace kubrix::drawing {

// The three frame drawings behind and inside the view pictures: a square border, around an
// axis line (Axis) or an axis cross (Cross).
enum class TFrameKind { Plain, Axis, Cross };

TSize FrameSize(TFrameKind kind); // plain 230 x 230, the others 290 x 290
TBitmap Frame(TFrameKind kind);

} // namespace kubrix::drawing
