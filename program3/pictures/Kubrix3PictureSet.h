#pragma once

#include "drawing/geometry/Body.h"
#include "drawing/pictureset/PictureSet.h"
#include "drawing/pictureset/SetRules.h"
#include "shell/description/ProgramDescription.h"

#include <vector>

namespace kubrix::program3 {

inline constexpr int kUnitPx = 28;

// Candidates of one strip differ at least by one cell edge, less its two end points, which
// other lines may still draw.
inline constexpr drawing::TSetRules kRules{kUnitPx - 1};

// Every picture of Kubrix3 that its description names, drawn from program3/bodies.txt. The
// configurations of the Normalriss windows say which candidate each body accepts: an accepted
// candidate is drawn from its first body and every other body it is accepted for must look the
// same; a candidate no body accepts is drawn from the near miss named K3-L-A2, K3-S-G1, ... and
// must show no body of the set.
drawing::TPictureSet BuildKubrix3PictureSet(const std::vector<drawing::TBody>& catalogue,
                                            const TProgramDescription& description);

} // namespace kubrix::program3
