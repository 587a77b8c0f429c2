#pragma once

#include "drawing/geometry/Body.h"

#include <array>
#include <vector>

namespace kubrix::drawing {

using TPoint3i = std::array<int, 3>;

// A segment between two grid points: a unit cell edge or a face diagonal.
struct TSegment3 {
    TPoint3i A;
    TPoint3i B;
    bool operator==(const TSegment3&) const = default;
    bool operator<(const TSegment3& o) const { return A != o.A ? A < o.A : B < o.B; }
};

// Every unit cell edge and face diagonal along which the body's surface is not flat: creases
// (convex or concave), edges where two solids meet only along a line, and the borders of wedge
// slopes. Edges between coplanar faces are not features. Each segment has a < b; the list is
// sorted.
std::vector<TSegment3> FeatureEdges(const TBody& body);

} // namespace kubrix::drawing
