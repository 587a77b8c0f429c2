#pragma once

#include "drawing/geometry/Body.h"
#include "engine/rules/Random.h"
#include "worksheet/plan/SheetBodies.h"

#include <functional>
#include <optional>
#include <vector>

namespace kubrix::worksheet {

// The body with a border of empty cells around its grid (none below the ground), so that a cube
// can be added on every side.
drawing::TBody Padded(const drawing::TBody& body);

// Walks through the bodies that differ from `body` (padded) by one cube or half cube: a cube
// added beside or on the body, a cube taken from the top or slid along a row, column or stack, a
// cube cut to a ramp of the level, a ramp filled to a cube, a ramp added or taken away; only bodies
// that are built of the level's cell kinds, rest on the ground, hold together and need no more
// cells along x, y and z than the level's bodies. In random order; `take` says whether to go on.
void WalkVariants(const drawing::TBody& body, const TLevelBodies& level, IRandomSource& random,
                  const std::function<bool(const drawing::TBody& variant)>& take);

// The body (padded) stretched or shrunk by a layer along x, y or z: a layer doubled, or taken away
// where the next one is the same; a layer with a slope rising along the axis stays as it is. Seen
// along that axis the body looks just as before, so such a body shares that view and differs in
// the others. Only bodies that hold together and need no more cells than the level's bodies.
std::vector<drawing::TBody> Stretches(const drawing::TBody& body, const TLevelBodies& level);

} // namespace kubrix::worksheet
