#include "drawing/bitmap/LineDifference.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>
#include <tuple>

using namespace kubrix::drawing;

namespace {

// The points a set of lines covers, at every half pixel along each line, with their style: an
// oracle that knows nothing of carriers and runs.
using TPointSet = std::set<std::tuple<int, int, TLineStyle>>;

TPointSet PointsOf(const std::vector<TShape>& lines) {
    TPointSet points;
    for (const TShape& line : lines) {
        const TPixel a = line.Points.at(0);
        const TPixel b = line.Points.at(1);
        const int steps = 2 * std::gcd(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
        for (int i = 0; i <= steps; ++i) {
            // Doubled coordinates: whole steps of half the lattice spacing.
            const int x = 2 * a.X + (b.X - a.X) * 2 * i / std::max(steps, 1);
            const int y = 2 * a.Y + (b.Y - a.Y) * 2 * i / std::max(steps, 1);
            points.emplace(x, y, line.Style);
        }
    }
    return points;
}

// Inner points only: the ends of a piece touch what covers the rest.
TPointSet Without(const TPointSet& all, const TPointSet& removed) {
    TPointSet rest;
    for (const auto& point : all) {
        if (!removed.contains(point)) {
            rest.insert(point);
        }
    }
    return rest;
}

TShape V(int x0, int y0, int x1, int y1) {
    return Line({x0, y0}, {x1, y1}, 0);
}
TShape H(int x0, int y0, int x1, int y1) {
    return Line({x0, y0}, {x1, y1}, 0, TLineStyle::Hidden);
}

struct TPair {
    std::string Name;
    std::vector<TShape> Chosen;
    std::vector<TShape> Right;
    std::size_t OnlyChosen; // pieces
    std::size_t OnlyRight;
};

// A table of (chosen, right) pairs; every piece the comparison reports must be exactly the
// oracle's point-set difference, and nothing of it left out.
TEST(LineDifference, EqualsTheSetDifferenceOfTheDrawnPoints) {
    const TPair pairs[] = {
        {"equal views differ nowhere",
         {V(0, 0, 10, 0), V(0, 0, 0, 5)},
         {V(0, 5, 0, 0), V(10, 0, 0, 0)},
         0,
         0},
        {"a longer edge leaves its rest", {V(0, 0, 10, 0)}, {V(0, 0, 4, 0)}, 1, 0},
        {"an edge cut in two by a gap", {V(0, 0, 10, 0)}, {V(0, 0, 3, 0), V(6, 0, 10, 0)}, 1, 0},
        {"hidden where the right one is visible", {H(0, 0, 0, 8)}, {V(0, 0, 0, 8)}, 1, 1},
        {"diagonals on parallel carriers", {V(0, 0, 6, 3)}, {V(0, 1, 6, 4), V(2, 1, 4, 2)}, 2, 1},
        {"overlapping runs in one set", {V(0, 0, 0, 9)}, {V(0, 0, 0, 5), V(0, 3, 0, 7)}, 1, 0},
        {"a missing and an extra edge",
         {V(0, 0, 5, 0), V(5, 0, 5, 5)},
         {V(0, 0, 5, 0), V(0, 0, 0, 5)},
         1,
         1},
    };
    for (const TPair& pair : pairs) {
        const TLineDifference difference = CompareLines(pair.Chosen, pair.Right);
        EXPECT_EQ(difference.OnlyInFirst.size(), pair.OnlyChosen) << pair.Name;
        EXPECT_EQ(difference.OnlyInSecond.size(), pair.OnlyRight) << pair.Name;
        const TPointSet chosen = PointsOf(pair.Chosen);
        const TPointSet right = PointsOf(pair.Right);
        const TPointSet onlyChosen = PointsOf(difference.OnlyInFirst);
        const TPointSet onlyRight = PointsOf(difference.OnlyInSecond);
        // Every point of a reported piece lies in its own set; its inner points in no line of
        // the other set, its end points at most.
        EXPECT_EQ(Without(onlyChosen, chosen), TPointSet{}) << pair.Name;
        EXPECT_EQ(Without(onlyRight, right), TPointSet{}) << pair.Name;
        // The pieces cover exactly what the other set lacks (ends shared with the other set
        // belong to both).
        EXPECT_EQ(Without(Without(chosen, right), onlyChosen), TPointSet{}) << pair.Name;
        EXPECT_EQ(Without(Without(right, chosen), onlyRight), TPointSet{}) << pair.Name;
        for (const auto& point : Without(onlyChosen, Without(chosen, right))) {
            // A point of a piece that the other set also draws can only be a piece's end.
            bool isEnd = false;
            for (const TShape& piece : difference.OnlyInFirst) {
                for (const TPixel& end : piece.Points) {
                    isEnd |= std::get<0>(point) == 2 * end.X && std::get<1>(point) == 2 * end.Y;
                }
            }
            EXPECT_TRUE(isEnd) << pair.Name;
        }
    }
}

TEST(LineDifference, MovesViewsOntoOneGroundLine) {
    const std::vector<TShape> moved =
        MovedToBottomLeft({V(5, 3, 9, 3), H(5, 3, 5, 12)}, {100, 200});
    EXPECT_EQ(moved[0].Points[0], (TPixel{100, 191}));
    EXPECT_EQ(moved[1].Points[1], (TPixel{100, 200}));
    EXPECT_EQ(moved[1].Style, TLineStyle::Hidden);
}

} // namespace
