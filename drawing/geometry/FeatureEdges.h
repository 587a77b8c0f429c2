#pragma once

#include "drawing/geometry/Body.h"

#include <array>
#include <vector>

namespace kubrix::drawing {

using Point3i = std::array<int, 3>;

// A segment between two grid points: a unit cell edge or a face diagonal.
struct Segment3 {
    Point3i a;
    Point3i b;
    bool operator==(const Segment3&) const = default;
    bool operator<(const Segment3& o) const { return a != o.a ? a < o.a : b < o.b; }
};

// Every unit cell edge and face diagonal along which the body's surface is not flat: creases
// (convex or concave), edges where two solids meet only along a line, and the borders of wedge
// slopes. Edges between coplanar faces are not features. Each segment has a < b; the list is
// sorted.
std::vector<Segment3> FeatureEdges(const Body& body);

} // namespace kubrix::drawing
