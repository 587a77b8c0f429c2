#pragma once

#include "drawing/geometry/Body.h"
#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/Rational.h"

#include <array>
#include <vector>

namespace kubrix::drawing {

using TPoint3 = std::array<TRational, 3>;
using TVector3i = std::array<int, 3>;

// A piece of a feature edge between edge parameters T0 < T1 (0 = Edge.A, 1 = Edge.B).
struct TEdgePiece {
    TSegment3 Edge;
    TRational T0;
    TRational T1;
    bool Visible = true;
};

// Splits every edge into maximal pieces of constant visibility for a parallel projection along
// `direction` (from the viewer into the scene). A point is hidden iff the open ray from it
// toward the viewer passes through the interior of the solid; touching or running along the
// surface does not hide. Edges parallel to the direction are dropped. `edges` must hold all of
// FeatureEdges(body): they are also the outlines where visibility can change.
std::vector<TEdgePiece> SplitByVisibility(const TBody& body, const std::vector<TSegment3>& edges,
                                          const TVector3i& direction);

// True iff `point` lies in the interior of the solid (the union of the cells).
bool IsInterior(const TBody& body, const TPoint3& point);

// True iff point + e * step lies in the solid for every small enough e > 0. The step must not
// run along any cell face or wedge slope through the point (std::logic_error otherwise).
bool IsSolidNear(const TBody& body, const TPoint3& point, const TVector3i& step);

} // namespace kubrix::drawing
