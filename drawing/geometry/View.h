#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/Body.h"
#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/LineSet.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace kubrix::drawing {

// Aufriss: from the front, looking along +y; x to the right, z up.
// Grundriss: from above; x to the right, the body's front at the bottom.
// Kreuzriss: from the left, looking along +x; the body's front at the right, z up.
// Frontalriss: oblique; front faces in true shape, one unit of depth drawn as the whole-pixel
// offset (obliqueDx to the right, obliqueDy upwards).
enum class ViewKind { Aufriss, Grundriss, Kreuzriss, Frontalriss };

// Places a view of a body into a picture of width x height pixels.
//
// The drawing's box is the projection of the body's OccupiedBox, enclosed in the smallest
// axis-parallel rectangle; (originX, originY) is the pixel of that rectangle's top-left corner,
// and DrawingSize gives its size. Picture x grows to the right, y downwards. A grid line at unit
// coordinate u lies on pixel origin + u * unitPx, so a box of e cells spans e * unitPx + 1
// pixels. Where the origin lies on the body's box:
//   Aufriss      the left top edge (x = minX, z = maxZ)
//   Grundriss    the left back edge (x = minX, y = maxY)
//   Kreuzriss    the back top edge (y = maxY, z = maxZ)
//   Frontalriss  with obliqueDy > 0 (depth receding upwards): the rectangle's top side touches the
//                back top edge; its left side touches the front left vertical edge when
//                obliqueDx >= 0 and the back left vertical edge when obliqueDx < 0, so for
//                obliqueDx < 0 the origin is the back left top corner itself.
// In the Frontalriss a point (x, y, z) of the body lands obliqueDx * y pixels further right and
// obliqueDy * y pixels further up than (x, 0, z). obliqueDx and obliqueDy only matter there.
struct ViewSpec {
    ViewKind kind = ViewKind::Aufriss;
    int unitPx = 1;
    int obliqueDx = 0;
    int obliqueDy = 0;
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
};

class ViewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Pixels the drawing's box needs (independent of width, height and origin).
PixelSize DrawingSize(const Body& body, const ViewSpec& viewSpec);

// The view as exact lines in picture pixels (origin applied), canonical (see MergeLines).
std::vector<Line2> ViewLines(const Body& body, const ViewSpec& viewSpec);

// The view rasterised into a width x height picture. Throws ViewError naming the body when the
// drawing's box does not fit the picture or unitPx is not positive.
Bitmap RenderView(const Body& body, const ViewSpec& viewSpec);

// Linear map from grid points to picture pixels (before the origin shift), y downwards, and the
// viewing direction: the direction from the viewer into the scene, mapped to (0, 0).
struct Projection {
    std::array<int, 3> row0; // picture x = row0 . p
    std::array<int, 3> row1; // picture y = row1 . p
    std::array<int, 3> direction;
};
Projection ProjectionFor(const ViewSpec& viewSpec);

} // namespace kubrix::drawing
