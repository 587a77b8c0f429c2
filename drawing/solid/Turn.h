#pragma once

#include "drawing/geometry/View.h"

#include <array>

namespace kubrix::drawing {

// Where a body is seen from, as a pupil turns it: turned by Yaw degrees about the vertical
// (0 from the front, 90 from the left), tilted by Pitch degrees (90 from above), drawn Unit
// pixels to a cell edge, and sheared as the Frontalriss is: a unit of depth moves DepthDx pixels
// to the right and DepthDy pixels up. Every view of the drawings is such a pose, so that moving
// into a view is a pose eased from one to the other.
struct TPose {
    double Yaw = 0;
    double Pitch = 0;
    double Unit = 1;
    double DepthDx = 0;
    double DepthDy = 0;
    bool operator==(const TPose&) const = default;
};

// A parallel projection from body space to picture pixels, x to the right and y downwards,
// without the shift that places it: picture x = Row0 . p, picture y = Row1 . p.
struct TPlaneMap {
    std::array<double, 3> Row0{};
    std::array<double, 3> Row1{};
    bool operator==(const TPlaneMap&) const = default;
};

TPlaneMap PlaneMapOf(const TPose& pose);

// The direction from the viewer into the scene that the map flattens (unit length).
std::array<double, 3> ViewingDirection(const TPlaneMap& map);

// The pose in which the plane map is exactly the view's projection (ProjectionFor): its kind,
// unit and oblique offset.
TPose PoseOfView(const TViewSpec& view);

// The pose a fraction `t` of the way from `from` to `to` (0 gives `from`, 1 exactly `to`),
// turning the shorter way round.
TPose Between(const TPose& from, const TPose& to, double t);

// A smooth start and stop for a move over the fraction t of its time (0..1).
double Eased(double t);

// A pose turned by a pupil: yaw wrapped to (-180, 180], pitch held within -90..90.
TPose Turned(const TPose& pose, double yaw, double pitch);

} // namespace kubrix::drawing
