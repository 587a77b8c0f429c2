#pragma once

#include "drawing/geometry/Body.h"
#include "drawing/pictureset/PictureSet.h"
#include "drawing/pictureset/SetRules.h"

#include <vector>

namespace kubrix::program2 {

inline constexpr int kUnitPx = 19;
// One unit of depth in the Frontalriss: 9 pixels to the right and 9 up.
inline constexpr int kObliqueOffset = 9;

// Candidates of one strip differ at least by one cell edge's length of pixels.
inline constexpr drawing::TSetRules kRules{kUnitPx};

// Every picture of Kubrix2 drawn from the bodies of program2/bodies.txt, with the rules that
// tie the pictures of its four windows together.
drawing::TPictureSet BuildKubrix2PictureSet(const std::vector<drawing::TBody>& catalogue);

} // namespace kubrix::program2
