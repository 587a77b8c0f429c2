#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/Body.h"
#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/LineSet.h"
#include "engine/rules/ViewKind.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace kubrix::drawing {

// Places a view of a body into a picture of Width x Height pixels.
//
// Aufriss: from the front, looking along +y; x to the right, z up.
// Grundriss: from above; x to the right, the body's front at the bottom.
// Kreuzriss: from the left, looking along +x; the body's front at the right, z up.
// Frontalriss: oblique; front faces in true shape, one unit of depth drawn as the whole-pixel
// offset (ObliqueDx to the right, ObliqueDy upwards).
//
// The drawing's box is the projection of the body's OccupiedBox, enclosed in the smallest
// axis-parallel rectangle; (OriginX, OriginY) is the pixel of that rectangle's top-left corner,
// and DrawingSize gives its size. Picture x grows to the right, y downwards. A grid line at unit
// coordinate u lies on pixel origin + u * UnitPx, so a box of e cells spans e * UnitPx + 1
// pixels. Where the origin lies on the body's box:
//   Aufriss      the left top edge (x = MinX, z = MaxZ)
//   Grundriss    the left back edge (x = MinX, y = MaxY)
//   Kreuzriss    the back top edge (y = MaxY, z = MaxZ)
//   Frontalriss  with ObliqueDy > 0 (depth receding upwards): the rectangle's top side touches the
//                back top edge; its left side touches the front left vertical edge when
//                ObliqueDx >= 0 and the back left vertical edge when ObliqueDx < 0, so for
//                ObliqueDx < 0 the origin is the back left top corner itself.
// In the Frontalriss a point (x, y, z) of the body lands ObliqueDx * y pixels further right and
// ObliqueDy * y pixels further up than (x, 0, z). ObliqueDx and ObliqueDy only matter there.
struct TViewSpec {
    TViewKind Kind = TViewKind::vkAufriss;
    int UnitPx = 1;
    int ObliqueDx = 0;
    int ObliqueDy = 0;
    int Width = 0;
    int Height = 0;
    int OriginX = 0;
    int OriginY = 0;
};

class TViewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pixels the drawing's box needs (independent of width, height and origin).
TSize DrawingSize(const TBody& body, const TViewSpec& viewSpec);

// The view as exact lines in picture pixels (origin applied), canonical (see MergeLines).
std::vector<TLine2> ViewLines(const TBody& body, const TViewSpec& viewSpec);

// The view rasterised into a width x height picture. Throws TViewError naming the body when the
// drawing's box does not fit the picture or UnitPx is not positive.
TBitmap RenderView(const TBody& body, const TViewSpec& viewSpec);

// Linear map from grid points to picture pixels (before the origin shift), y downwards, and the
// viewing direction: the direction from the viewer into the scene, mapped to (0, 0).
struct TProjection {
    std::array<int, 3> Row0; // picture x = Row0 . p
    std::array<int, 3> Row1; // picture y = Row1 . p
    std::array<int, 3> Direction;
};
TProjection ProjectionFor(const TViewSpec& viewSpec);

} // namespace kubrix::drawing
