#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/Body.h"
#include "drawing/pictureset/PictureSet.h"
#include "drawing/pictureset/SetRules.h"
#include "engine/rules/ViewKind.h"

#include <array>
#include <string>
#include <vector>

namespace kubrix::program1 {

// Two Frontalrisse must differ by at least a hard body's cell edge.
inline constexpr drawing::TSetRules kRules{19};

// Position of each picture in the list of the strip's distinct pictures, each kept at its
// first appearance (from 1).
std::vector<int> DistinctPositions(const std::vector<const drawing::TBitmap*>& pictures);

// The rows of one view index table: {Aufriss index, Grundriss index} per body.
using TIndexRows = std::vector<std::array<int, 2>>;

// Every picture of Kubrix1 drawn from its catalogue (the easy bodies L01..L23, then the hard
// bodies S01..S28): the store, the frames of both exercise windows, the arrow glyphs under
// their button names and the start picture. Each view is centred in its picture, so bodies
// with equal views get equal pictures. Besides the generic rules, the set fails unless the
// distinct-picture positions of every Aufriss and Grundriss strip equal the view index table
// of its difficulty.
drawing::TPictureSet BuildKubrix1Set(const std::vector<drawing::TBody>& bodies,
                                     const TIndexRows& tableL, const TIndexRows& tableS);

} // namespace kubrix::program1
