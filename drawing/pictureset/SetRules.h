#pragma once

#include "drawing/embed/PictureEmbedder.h"
#include "drawing/pictureset/PictureSet.h"

#include <vector>

namespace kubrix::drawing {

struct TSetRules {
    // Two pictures of one strip must differ in at least this many pixels: a whole edge, not a
    // few stray pixels.
    int MinStripDifference = 1;
};

// Pixels black in one picture and white in the other, both placed at the top-left corner;
// outside a picture counts as white.
int DifferentPixels(const TBitmap& a, const TBitmap& b);

// The pictures as BMP files in set order: 1-bit for Bitmaps, 4-bit for glyphs, 8-bit for the
// start picture; all but the glyphs with the shapes they are drawn of.
std::vector<TEmbeddedPicture> EncodePictureSet(const TPictureSet& set);

// Every broken rule of the set: the failures met while drawing, then per picture the size and
// format of its written file and, for a view picture, frame or start picture, that its shapes
// are all it shows; the strips and the composed pictures.
// Empty when the set is sound.
std::vector<TSetFailure> CheckPictureSet(const TPictureSet& set, const TSetRules& rules);

} // namespace kubrix::drawing
