#pragma once

#include "drawing/bitmap/IndexedImage.h"

namespace kubrix::drawing {

// Two-cell 32x16 button glyphs (TStandardColour indices): the left cell is the enabled look, the
// right cell the disabled look. Olive, the bottom-left pixel, is the transparent key.
// Write them with WriteBmp4.
TIndexedImage LeftArrowGlyph();
TIndexedImage RightArrowGlyph();

} // namespace kubrix::drawing
