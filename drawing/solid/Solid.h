#pragma once

#include "drawing/geometry/Body.h"
#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/Visibility.h"

#include <array>
#include <cstddef>
#include <vector>

namespace kubrix::drawing {

// The surface of a body as a painter needs it to show the body turned in any direction: the
// faces of each cell that can be seen from somewhere, each convex, with its outward normal and
// the feature edges that run along it. Faces that a neighbouring cell covers whole are left out.
struct TSolidFace {
    std::vector<TPoint3i> Corners; // in order around the face
    TVector3i Normal;              // outward, not normalised (a slope's is SlopeNormal)
    std::vector<TSegment3> Edges;  // the body's feature edges between two of its corners
};

struct TSolidCell {
    TPoint3i At; // the cell's lowest corner
    std::vector<TSolidFace> Faces;
};

struct TSolid {
    std::vector<TSolidCell> Cells;
    std::vector<TSegment3> Edges; // every feature edge of the body
    TCellBox Box;
};

TSolid MakeSolid(const TBody& body);

// The cells in the order a painter draws them for a parallel view along `direction` (from the
// viewer into the scene): each axis walked from its far end to its near one, so that no cell is
// drawn after one it hides. Within a cell, the faces turned toward the viewer never overlap.
std::vector<std::size_t> PaintingOrder(const TSolid& solid, const std::array<double, 3>& direction);

// Whether the face is turned toward a viewer looking along `direction`; a face seen edge-on is
// not.
bool FacesViewer(const TSolidFace& face, const std::array<double, 3>& direction);

} // namespace kubrix::drawing
