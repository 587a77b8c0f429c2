#pragma once

#include "drawing/geometry/Body.h"
#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/Rational.h"

#include <array>
#include <vector>

namespace kubrix::drawing {

using Point3 = std::array<Rational, 3>;
using Vector3i = std::array<int, 3>;

// A piece of a feature edge between edge parameters t0 < t1 (0 = edge.a, 1 = edge.b).
struct EdgePiece {
    Segment3 edge;
    Rational t0;
    Rational t1;
    bool visible = true;
};

// Splits every edge into maximal pieces of constant visibility for a parallel projection along
// `direction` (from the viewer into the scene). A point is hidden iff the open ray from it
// toward the viewer passes through the interior of the solid; touching or running along the
// surface does not hide. Edges parallel to the direction are dropped. `edges` must hold all of
// FeatureEdges(body): they are also the outlines where visibility can change.
std::vector<EdgePiece> SplitByVisibility(const Body& body, const std::vector<Segment3>& edges,
                                         const Vector3i& direction);

// True iff `point` lies in the interior of the solid (the union of the cells).
bool IsInterior(const Body& body, const Point3& point);

// True iff point + e * step lies in the solid for every small enough e > 0. The step must not
// run along any cell face or wedge slope through the point (std::logic_error otherwise).
bool IsSolidNear(const Body& body, const Point3& point, const Vector3i& step);

} // namespace kubrix::drawing
