/*
 * Computes how a turned body is projected to the picture and how one pose passes into another.
 * PoseOfView, Between and Turned yield poses, PlaneMapOf makes a pose into a map, and
 * ViewingDirection recovers the line of sight from the map alone. Nothing is kept between calls.
 * Between does not ease by itself: a caller passes its time through Eased first.
 */
#include "drawing/solid/Turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kubrix::drawing {

namespace {

// Sine and cosine of an angle in degrees, exact at whole quarter turns, where the views lie.
struct TSinCos {
    double Sin;
    double Cos;
};
TSinCos SinCos(double degrees) {
    const double quarters = degrees / 90;
    if (quarters == std::round(quarters)) {
        // The remainder keeps the sign in C++, so 4 is added: -90 degrees gives -1, then 3, the
        // entry {-1, 0}.
        const int quarter = ((static_cast<int>(quarters) % 4) + 4) % 4;
        constexpr TSinCos kQuarters[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        return kQuarters[quarter];
    }
    const double radians = degrees * std::numbers::pi / 180;
    return {std::sin(radians), std::cos(radians)};
}

// fmod leaves a value between -360 and 360, so one correction is enough: 190 becomes -170, and
// -180 becomes 180.
double Wrapped(double degrees) {
    double wrapped = std::fmod(degrees, 360);
    if (wrapped <= -180) {
        wrapped += 360;
    } else if (wrapped > 180) {
        wrapped -= 360;
    }
    return wrapped;
}

} // namespace

TPlaneMap PlaneMapOf(const TPose& pose) {
    const TSinCos yaw = SinCos(pose.Yaw);
    const TSinCos pitch = SinCos(pose.Pitch);
    // The picture's right, its up and the depth away from the viewer, in body space.
    const std::array<double, 3> right{yaw.Cos, -yaw.Sin, 0};
    const std::array<double, 3> up{yaw.Sin * pitch.Sin, yaw.Cos * pitch.Sin, pitch.Cos};
    const std::array<double, 3> depth{yaw.Sin * pitch.Cos, yaw.Cos * pitch.Cos, -pitch.Sin};
    TPlaneMap map;
    for (std::size_t a = 0; a < 3; ++a) {
        map.Row0[a] = pose.Unit * right[a] + pose.DepthDx * depth[a];
        // Negated because picture y runs downwards. With unit 19, both offsets 9 and no turn, the
        // rows are {19, 9, 0} and {0, -9, -19}.
        map.Row1[a] = -pose.Unit * up[a] - pose.DepthDy * depth[a];
        // No negative zeros: a view's map equals its projection exactly.
        map.Row0[a] += 0.0;
        map.Row1[a] += 0.0;
    }
    return map;
}

std::array<double, 3> ViewingDirection(const TPlaneMap& map) {
    const auto& r = map.Row0;
    const auto& s = map.Row1;
    // Picture x to the right and y downwards: their cross product points into the scene.
    std::array<double, 3> d{r[1] * s[2] - r[2] * s[1], r[2] * s[0] - r[0] * s[2],
                            r[0] * s[1] - r[1] * s[0]};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (double& component : d) {
        // Parallel or zero rows, as from a Unit of 0, give a zero vector instead of a division by
        // zero.
        component = length > 0 ? component / length : 0;
    }
    return d;
}

TPose PoseOfView(const TViewSpec& view) {
    const double unit = view.UnitPx;
    switch (view.Kind) {
    case TViewKind::vkAufriss:
        return {0, 0, unit, 0, 0};
    case TViewKind::vkGrundriss:
        return {0, 90, unit, 0, 0};
    case TViewKind::vkKreuzriss:
        return {90, 0, unit, 0, 0};
    case TViewKind::vkFrontalriss:
        break;
    }
    return {0, 0, unit, static_cast<double>(view.ObliqueDx), static_cast<double>(view.ObliqueDy)};
}

TPose Between(const TPose& from, const TPose& to, double t) {
    // Returned as it is, since mixing could miss the target by a rounding error.
    if (t >= 1) {
        return to;
    }
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    // From 170 to -170 the difference -340 wraps to 20, so t = 0.25 gives 175 and t = 0.75 gives
    // 185, wrapped to -175.
    return {Wrapped(from.Yaw + Wrapped(to.Yaw - from.Yaw) * t), mix(from.Pitch, to.Pitch),
            mix(from.Unit, to.Unit), mix(from.DepthDx, to.DepthDx), mix(from.DepthDy, to.DepthDy)};
}

double Eased(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The slope is zero at both ends: 0.1 gives only 0.028.
    return t * t * (3 - 2 * t);
}

TPose Turned(const TPose& pose, double yaw, double pitch) {
    TPose turned = pose;
    turned.Yaw = Wrapped(pose.Yaw + yaw);
    turned.Pitch = std::clamp(pose.Pitch + pitch, -90.0, 90.0);
    return turned;
}

} // namespace kubrix::drawing
