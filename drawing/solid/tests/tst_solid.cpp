#include "drawing/geometry/tests/GeometryTestSupport.h"
#include "drawing/solid/Solid.h"
#include "drawing/solid/Turn.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>

using namespace kubrix::drawing;
using kubrix::TViewKind;
using kubrix::drawing::testing::BodyFromText;

namespace {

using TVec = std::array<double, 3>;

double Dot(const TVec& a, const TVec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TVec ToVec(const TPoint3i& p) {
    return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
}

std::size_t FaceCount(const TSolid& solid) {
    std::size_t count = 0;
    for (const TSolidCell& cell : solid.Cells) {
        count += cell.Faces.size();
    }
    return count;
}

TEST(Solid, KeepsOnlyTheFacesThatCanBeSeen) {
    struct TRow {
        const char* Body;
        std::size_t Faces;
    };
    const TRow rows[] = {
        {"body cube\nlayer 1\n  ##\nend\n", 6},
        // Two cubes share a face that neither shows.
        {"body tower\nlayer 1\n  ##\nlayer 2\n  ##\nend\n", 10},
        // A ramp: floor, back wall, two side triangles and the slope.
        {"body ramp\nlayer 1\n  UF\nend\n", 5},
        // A ramp beside a cube: the cube's side is half covered and stays, the ramp's triangle
        // against it goes.
        {"body ramp-cube\nlayer 1\n  UF ##\nend\n", 4 + 6},
        // A ramp rising against a cube: the two full faces hide each other.
        {"body ramp-wall\nlayer 1\n  ##\n  UF\nend\n", 4 + 5},
        // Two ramps side by side hide their touching triangles.
        {"body ramps\nlayer 1\n  UF UF\nend\n", 5 + 5 - 2},
    };
    for (const TRow& row : rows) {
        const TSolid solid = MakeSolid(BodyFromText(row.Body));
        EXPECT_EQ(FaceCount(solid), row.Faces) << row.Body;
        for (const TSolidCell& cell : solid.Cells) {
            for (const TSolidFace& face : cell.Faces) {
                EXPECT_GE(face.Corners.size(), 3u) << row.Body;
                // Every corner of a face lies in the face's plane.
                for (const TPoint3i& corner : face.Corners) {
                    EXPECT_EQ(Dot(ToVec(corner), ToVec(face.Normal)),
                              Dot(ToVec(face.Corners[0]), ToVec(face.Normal)))
                        << row.Body;
                }
            }
        }
    }
}

// The face a ray meets first, by depth, against the face a painter leaves on top: the last
// one painted, in PaintingOrder, of the faces turned toward the viewer that cover the point.
struct TPlaneHit {
    const TSolidFace* Face;
    double Depth;
};

// Whether the projected point lies strictly inside the projected convex face.
bool Covers(const TSolidFace& face, const TPlaneMap& map, double x, double y) {
    int sign = 0;
    const std::size_t n = face.Corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TVec a = ToVec(face.Corners[i]);
        const TVec b = ToVec(face.Corners[(i + 1) % n]);
        const double ax = Dot(map.Row0, a), ay = Dot(map.Row1, a);
        const double bx = Dot(map.Row0, b), by = Dot(map.Row1, b);
        const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        if (std::abs(cross) < 1e-6) {
            return false;
        }
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    return true;
}

// Depth along the viewing direction of the face's point that projects to (x, y).
double DepthAt(const TSolidFace& face, const TPlaneMap& map, const TVec& d, double x, double y) {
    // Solve p = q + s d on the face's plane, with q any point projecting to (x, y).
    const TVec n = ToVec(face.Normal);
    // The two rows and d span space: find q with Row0.q = x, Row1.q = y, d.q = 0.
    const TVec& r = map.Row0;
    const TVec& t = map.Row1;
    const double det = r[0] * (t[1] * d[2] - t[2] * d[1]) - r[1] * (t[0] * d[2] - t[2] * d[0]) +
                       r[2] * (t[0] * d[1] - t[1] * d[0]);
    const auto solve = [&](const TVec& c0, const TVec& c1, const TVec& c2) {
        return (c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c0[1] * (c1[0] * c2[2] - c1[2] * c2[0]) +
                c0[2] * (c1[0] * c2[1] - c1[1] * c2[0])) /
               det;
    };
    // Cramer's rule on the rows (r, t, d) with right side (x, y, 0).
    const TVec q{solve({x, r[1], r[2]}, {y, t[1], t[2]}, {0, d[1], d[2]}),
                 solve({r[0], x, r[2]}, {t[0], y, t[2]}, {d[0], 0, d[2]}),
                 solve({r[0], r[1], x}, {t[0], t[1], y}, {d[0], d[1], 0})};
    const double s = (Dot(n, ToVec(face.Corners[0])) - Dot(n, q)) / Dot(n, d);
    return s;
}

TEST(Solid, PaintingOrderLeavesTheNearestFaceOnTop) {
    const char* const bodies[] = {
        "body steps\nlayer 1\n  ## ## ##\n  ## ## ..\nlayer 2\n  ## .. ..\n  UF .. ..\n"
        "layer 3\n  UR .. ..\n  .. .. ..\nend\n",
        "body arch\nlayer 1\n  ## .. ##\n  ## .. ##\nlayer 2\n  ## ## ##\n  DF FL BR\nend\n",
    };
    const TPose poses[] = {{30, 25, 10, 0, 0}, {-60, 40, 10, 0, 0}, {150, -20, 10, 0, 0},
                           {0, 0, 10, 5, 5},   {200, 70, 10, 0, 0}, {0, 90, 10, 0, 0},
                           {90, 0, 10, -6, 6}, {45, 10, 10, 3, 4}};
    std::mt19937 random(7);
    for (const char* text : bodies) {
        const TSolid solid = MakeSolid(BodyFromText(text));
        for (const TPose& pose : poses) {
            const TPlaneMap map = PlaneMapOf(pose);
            const TVec d = ViewingDirection(map);
            const std::vector<std::size_t> order = PaintingOrder(solid, d);
            // Samples over the projected box of the body.
            double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
            for (const TSolidCell& cell : solid.Cells) {
                for (const TSolidFace& face : cell.Faces) {
                    for (const TPoint3i& corner : face.Corners) {
                        left = std::min(left, Dot(map.Row0, ToVec(corner)));
                        right = std::max(right, Dot(map.Row0, ToVec(corner)));
                        top = std::min(top, Dot(map.Row1, ToVec(corner)));
                        bottom = std::max(bottom, Dot(map.Row1, ToVec(corner)));
                    }
                }
            }
            std::uniform_real_distribution<double> across(left, right);
            std::uniform_real_distribution<double> down(top, bottom);
            int checked = 0;
            for (int sample = 0; sample < 3000; ++sample) {
                const double x = across(random);
                const double y = down(random);
                std::optional<TPlaneHit> painted;
                std::optional<TPlaneHit> nearest;
                for (const std::size_t c : order) {
                    for (const TSolidFace& face : solid.Cells[c].Faces) {
                        if (!FacesViewer(face, d) || !Covers(face, map, x, y)) {
                            continue;
                        }
                        const double depth = DepthAt(face, map, d, x, y);
                        painted = TPlaneHit{&face, depth};
                        if (!nearest || depth < nearest->Depth) {
                            nearest = painted;
                        }
                    }
                }
                if (nearest) {
                    ++checked;
                    EXPECT_NEAR(painted->Depth, nearest->Depth, 1e-6)
                        << text << " at yaw " << pose.Yaw << " pitch " << pose.Pitch << ", (" << x
                        << ", " << y << ")";
                }
            }
            EXPECT_GT(checked, 1000) << "the samples must hit the body";
        }
    }
}

TEST(Turn, EveryViewIsAPoseWhoseMapIsExactlyItsProjection) {
    const TViewSpec views[] = {
        {TViewKind::vkAufriss, 19, 0, 0, 0, 0, 0, 0},
        {TViewKind::vkGrundriss, 28, 0, 0, 0, 0, 0, 0},
        {TViewKind::vkKreuzriss, 7, 0, 0, 0, 0, 0, 0},
        {TViewKind::vkFrontalriss, 19, 9, 9, 0, 0, 0, 0},
        {TViewKind::vkFrontalriss, 32, -12, 12, 0, 0, 0, 0},
    };
    for (const TViewSpec& view : views) {
        const TProjection projection = ProjectionFor(view);
        const TPlaneMap map = PlaneMapOf(PoseOfView(view));
        for (std::size_t a = 0; a < 3; ++a) {
            EXPECT_EQ(map.Row0[a], projection.Row0[a]) << static_cast<int>(view.Kind);
            EXPECT_EQ(map.Row1[a], projection.Row1[a]) << static_cast<int>(view.Kind);
        }
        // The direction it flattens is the view's own.
        const TVec d = ViewingDirection(map);
        const TVec expected = ToVec(projection.Direction);
        EXPECT_NEAR(Dot(d, expected), std::sqrt(Dot(expected, expected)), 1e-12);
        // Moving into the view from anywhere ends exactly on it.
        const TPose start{33.3, 21.7, 5.5, 1, 2};
        EXPECT_EQ(Between(start, PoseOfView(view), 1.0), PoseOfView(view));
        EXPECT_EQ(Between(start, PoseOfView(view), 0.0).Unit, start.Unit);
    }
}

TEST(Turn, TurnsTheShorterWayAndHoldsThePitch) {
    const TPose from{170, 0, 10, 0, 0};
    const TPose to{-170, 0, 10, 0, 0};
    EXPECT_NEAR(std::abs(Between(from, to, 0.5).Yaw), 180, 1e-9);
    EXPECT_NEAR(Between(from, to, 0.25).Yaw, 175, 1e-9);
    EXPECT_EQ(Turned(from, 20, 200).Pitch, 90);
    EXPECT_EQ(Turned(from, 20, -200).Pitch, -90);
    EXPECT_NEAR(Turned(from, 20, 0).Yaw, -170, 1e-9);
    EXPECT_EQ(Eased(0), 0);
    EXPECT_EQ(Eased(1), 1);
    EXPECT_LT(Eased(0.1), 0.1);
}

} // namespace
