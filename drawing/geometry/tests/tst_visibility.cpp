#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/Visibility.h"
#include "drawing/geometry/tests/GeometryTestSupport.h"
#include "engine/rules/tests/CaseName.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

using namespace kubrix::drawing;
using kubrix::drawing::testing::BodyFromText;
using kubrix::test::TRowName;

namespace {

// Brute-force reference: a point is hidden when some sample along its ray toward the viewer has
// a small solid ball around it. Coarse and approximate, but independent of the exact code.
class TSamplingOracle {
public:
    explicit TSamplingOracle(const TBody& body) : body_(body) {}

    bool Hidden(const std::array<double, 3>& p, const TVector3i& d) const {
        const double exit = ExitTime(p, d);
        constexpr int kSamples = 1500;
        for (int i = 1; i <= kSamples; ++i) {
            const double t = exit * (i - 0.5) / kSamples;
            if (InteriorNear({p[0] - t * d[0], p[1] - t * d[1], p[2] - t * d[2]})) {
                return true;
            }
        }
        return false;
    }

private:
    double ExitTime(const std::array<double, 3>& p, const TVector3i& d) const {
        const std::array<int, 3> size{body_.SizeX, body_.SizeY, body_.SizeZ};
        double exit = 1e9;
        for (int i = 0; i < 3; ++i) {
            if (d[i] != 0) {
                exit = std::min(exit, d[i] < 0 ? (size[i] - p[i]) / -d[i] : p[i] / d[i]);
            }
        }
        return exit;
    }

    bool InteriorNear(const std::array<double, 3>& q) const {
        constexpr double kRadius = 1e-4;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                for (int k = -1; k <= 1; ++k) {
                    if (!Solid({q[0] + i * kRadius, q[1] + j * kRadius, q[2] + k * kRadius})) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    bool Solid(const std::array<double, 3>& q) const {
        const int x = static_cast<int>(std::floor(q[0]));
        const int y = static_cast<int>(std::floor(q[1]));
        const int z = static_cast<int>(std::floor(q[2]));
        const TCell cell = body_.At(x, y, z);
        if (!IsWedge(cell)) {
            return cell == TCell::Cube;
        }
        const auto n = SlopeNormal(cell);
        return n[0] * (q[0] - x - 0.5) + n[1] * (q[1] - y - 0.5) + n[2] * (q[2] - z - 0.5) <= 0;
    }

    const TBody& body_;
};

std::vector<TBody> RandomBodies(int count) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pick(0, 19);
    std::vector<TBody> bodies;
    while (static_cast<int>(bodies.size()) < count) {
        TBody body = MakeBody(std::to_string(bodies.size()), 2, 2, 2);
        for (auto& cell : body.Cells) {
            const int p = pick(random);
            cell = p < 7 ? TCell::Empty : p < 12 ? TCell::Cube : static_cast<TCell>(2 + p % 12);
        }
        if (BodyDefect(body).empty()) {
            bodies.push_back(body);
        }
    }
    return bodies;
}

TPoint3 Exact(double x, double y, double z) {
    return {TRational(static_cast<std::int64_t>(x * 4), 4),
            TRational(static_cast<std::int64_t>(y * 4), 4),
            TRational(static_cast<std::int64_t>(z * 4), 4)};
}

const char* const kTower = "body t\nlayer 1\n  ##\nlayer 2\n  ##\nend\n";
const char* const kRamp = "body r\nlayer 1\n  UF\nend\n";

struct TInteriorRow {
    std::string_view Name;
    std::string Body;
    TPoint3 Point;
    bool Interior;

    friend void PrintTo(const TInteriorRow& row, std::ostream* os) { *os << row.Name; }
};

const TInteriorRow InteriorRows[] = {
    {"face shared by stacked cubes", kTower, Exact(0.5, 0.5, 1), true},
    {"top face", kTower, Exact(0.5, 0.5, 2), false},
    {"side edge at the shared face", kTower, Exact(0, 0.5, 1), false},
    {"centre of a 2x2x2 block",
     "body b\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  ## ##\n  ## ##\nend\n", Exact(1, 1, 1), true},
    {"edge where two cubes meet only along it",
     "body n\nlayer 1\n  ## ##\n  .. ##\nlayer 2\n  .. ..\n  .. ..\nend\n", Exact(1, 1, 0.5),
     false},
    {"below a slope", kRamp, Exact(0.5, 0.5, 0.25), true},
    {"on a slope", kRamp, Exact(0.5, 0.5, 0.5), false},
    {"slope meeting a cube's top", "body s\nlayer 1\n  ##\n  UF\nend\n", Exact(0.5, 1, 0.75), true},
};

class InteriorTest : public ::testing::TestWithParam<TInteriorRow> {};

TEST_P(InteriorTest, PointInsideTheSolid) {
    const TInteriorRow& row = GetParam();
    EXPECT_EQ(IsInterior(BodyFromText(row.Body), row.Point), row.Interior);
}

INSTANTIATE_TEST_SUITE_P(Rows, InteriorTest, ::testing::ValuesIn(InteriorRows), TRowName{});

struct TFeatureEdgesRow {
    std::string_view Name;
    std::string Body;
    int UnitSegments;

    friend void PrintTo(const TFeatureEdgesRow& row, std::ostream* os) { *os << row.Name; }
};

const TFeatureEdgesRow FeatureEdgesRows[] = {
    {"cube", "body c\nlayer 1\n  ##\nend\n", 12},
    {"tower: none where the cubes meet", "body t\nlayer 1\n  ##\nlayer 2\n  ##\nend\n", 16},
    {"ramp: five faces", "body r\nlayer 1\n  UF\nend\n", 9},
    {"two ramps side by side: one slope", "body r\nlayer 1\n  UF UF\nend\n", 12},
    {"ramp up to a cube: crease at the top", "body r\nlayer 1\n  ##\n  UF\nend\n", 14},
    {"two ramps in one plane: no edge between them",
     "body r\nlayer 1\n  .. ##\n  .. UF\nlayer 2\n  .. UF\n  .. ..\nend\n", 15},
};

class FeatureEdgesTest : public ::testing::TestWithParam<TFeatureEdgesRow> {};

TEST_P(FeatureEdgesTest, UnitSegments) {
    const TFeatureEdgesRow& row = GetParam();
    const auto edges = FeatureEdges(BodyFromText(row.Body));
    EXPECT_EQ(static_cast<int>(edges.size()), row.UnitSegments);
}

INSTANTIATE_TEST_SUITE_P(Rows, FeatureEdgesTest, ::testing::ValuesIn(FeatureEdgesRows), TRowName{});

TEST(VisibilityTest, EdgesThatAreAndAreNotFeatures) {
    // Two cubes meeting only along a vertical edge, held together by a layer above.
    const TBody pinched =
        BodyFromText("body p\nlayer 1\n  .. ##\n  ## ..\nlayer 2\n  ## ##\n  ## ..\nend\n");
    const auto pinchedEdges = FeatureEdges(pinched);
    EXPECT_TRUE(std::binary_search(pinchedEdges.begin(), pinchedEdges.end(),
                                   TSegment3{{1, 1, 0}, {1, 1, 1}}));
    // A slope running on across two wedges has no edge where they meet.
    const TBody ramp = BodyFromText("body r\nlayer 1\n  ##\n  UF\nlayer 2\n  UF\n  ..\nend\n");
    const auto rampEdges = FeatureEdges(ramp);
    EXPECT_FALSE(
        std::binary_search(rampEdges.begin(), rampEdges.end(), TSegment3{{0, 1, 1}, {1, 1, 1}}));
    EXPECT_TRUE(
        std::binary_search(rampEdges.begin(), rampEdges.end(), TSegment3{{0, 0, 0}, {0, 1, 1}}));
}

// Brute-force cross-check of the exact splitting on small random bodies of cubes and wedges.
TEST(VisibilityTest, AgreesWithSampling) {
    // The three orthographic views, obliques as the pictures use them, and a skew one.
    const std::vector<TVector3i> directions{{0, 1, 0},  {0, 0, -1},   {1, 0, 0},  {-1, 2, -1},
                                            {1, 2, -1}, {-9, 19, -7}, {-3, 5, -2}};
    int checked = 0;
    for (const TBody& body : RandomBodies(30)) {
        const TSamplingOracle oracle(body);
        const auto edges = FeatureEdges(body);
        for (const auto& d : directions) {
            const auto pieces = SplitByVisibility(body, edges, d);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const auto& piece = pieces[i];
                // Pieces of one edge tile it and alternate.
                const bool firstOfEdge = i == 0 || !(pieces[i - 1].Edge == piece.Edge);
                if (firstOfEdge) {
                    ASSERT_EQ(piece.T0, TRational(0));
                } else {
                    ASSERT_EQ(piece.T0, pieces[i - 1].T1);
                    ASSERT_NE(piece.Visible, pieces[i - 1].Visible);
                }
                const double t0 = static_cast<double>(piece.T0.Num()) / piece.T0.Den();
                const double t1 = static_cast<double>(piece.T1.Num()) / piece.T1.Den();
                const double s = t0 + 0.4142 * (t1 - t0);
                std::array<double, 3> p{};
                for (int k = 0; k < 3; ++k) {
                    p[k] = piece.Edge.A[k] + s * (piece.Edge.B[k] - piece.Edge.A[k]);
                }
                ASSERT_EQ(oracle.Hidden(p, d), !piece.Visible)
                    << "direction (" << d[0] << ", " << d[1] << ", " << d[2] << "), edge ("
                    << piece.Edge.A[0] << " " << piece.Edge.A[1] << " " << piece.Edge.A[2] << ")-("
                    << piece.Edge.B[0] << " " << piece.Edge.B[1] << " " << piece.Edge.B[2]
                    << ") at " << s << ", exact says " << (piece.Visible ? "visible" : "hidden")
                    << " in\n"
                    << FormatBody(body);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

} // namespace
