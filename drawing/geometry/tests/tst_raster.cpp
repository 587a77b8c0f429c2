/*
 * Follows the way from line pieces to pixels: MergeLines turns pieces into canonical runs,
 * RoundToPixel places their ends, and DrawLine and DrawLines set the pixels. The property behind
 * most tests is that equal drawn sets give equal bitmaps, however they were cut up, directed or
 * ordered. That needs canonical runs, a fixed starting end for steps and dashes, and visible lines
 * that win where they cross hidden ones. Bitmaps are compared as text with one character per
 * pixel.
 */
#include "drawing/geometry/Raster.h"
#include "drawing/geometry/tests/GeometryTestSupport.h"
#include "engine/rules/tests/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace kubrix::drawing;
using kubrix::drawing::testing::Describe;
using kubrix::drawing::testing::LinesFromText;
using kubrix::test::TRowName;

namespace {

// The line break after each row makes the text show the width as well as the pixels, and lets a
// failed comparison print as a picture.
std::string Pixels(const TBitmap& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            text += bitmap.IsBlack(x, y) ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

// The bitmap is square, and the default of 24 holds the coordinates up to 22 used by the tests
// that rely on it.
TBitmap Drawn(const std::vector<TLine2>& lines, int size = 24) {
    TBitmap bitmap(size, size);
    DrawLines(bitmap, lines);
    return bitmap;
}

struct TMergeRow {
    std::string_view Name;
    std::string Pieces;
    std::string Merged;

    friend void PrintTo(const TMergeRow& row, std::ostream* os) { *os << row.Name; }
};

// Merged is written in canonical form, each run from its smaller end. In "visible cuts hidden" the
// hidden run from 0 to 6 loses 2 to 3 and 4 to 5, which leaves 0 to 2, 3 to 4 and 5 to 6.
const TMergeRow MergeRows[] = {
    {"touching pieces join, either direction", "V 0,0 1,0; V 2,0 1,0", "V 0,0 2,0"},
    {"overlapping pieces join", "V 0,0 3,3; V 1,1 4,4", "V 0,0 4,4"},
    {"a gap keeps pieces apart", "V 0,0 1,0; V 2,0 3,0", "V 0,0 1,0; V 2,0 3,0"},
    {"parallel lines stay apart", "V 0,0 2,1; V 0,1 2,2", "V 0,0 2,1; V 0,1 2,2"},
    {"zero length dropped", "V 1,1 1,1; H 2,2 2,2", ""},
    {"visible cuts hidden", "H 0,0 6,0; V 2,0 3,0; V 4,0 5,0",
     "V 2,0 3,0; V 4,0 5,0; H 0,0 2,0; H 3,0 4,0; H 5,0 6,0"},
    {"hidden fully covered vanishes", "H 1,0 2,0; V 0,0 3,0", "V 0,0 3,0"},
    {"rational ends", "H 0,0 1/2,1/4; H 1/2,1/4 2,1", "H 0,0 2,1"},
    {"vertical runs point down", "V 0,5 0,2", "V 0,2 0,5"},
};

class MergeTest : public ::testing::TestWithParam<TMergeRow> {};

TEST_P(MergeTest, CanonicalRuns) {
    const TMergeRow& row = GetParam();
    const auto result = LinesFromText(row.Pieces);
    // Read with RawLines and only sorted, because passing the expectation through MergeLines would
    // let a merging error appear on both sides and cancel out.
    auto wanted = kubrix::drawing::testing::RawLines(row.Merged);
    std::sort(wanted.begin(), wanted.end());
    EXPECT_TRUE(result == wanted) << Describe(result);
}

INSTANTIATE_TEST_SUITE_P(Rows, MergeTest, ::testing::ValuesIn(MergeRows), TRowName{});

struct TRoundRow {
    std::string_view Name;
    std::string Value;
    int Pixel;

    friend void PrintTo(const TRoundRow& row, std::ostream* os) { *os << row.Name; }
};

// Halves go towards the larger number on both sides of zero: 5/2 becomes 3 and -5/2 becomes -2.
// Rounding halves away from zero would give -3 and make the rounding of a line depend on where the
// origin lies.
const TRoundRow RoundRows[] = {
    {"integer", "3", 3},           {"below half", "7/3", 2}, {"half", "5/2", 3},
    {"negative half", "-5/2", -2}, {"above half", "8/3", 3},
};

class RoundToPixelTest : public ::testing::TestWithParam<TRoundRow> {};

TEST_P(RoundToPixelTest, RoundsHalfUp) {
    const TRoundRow& row = GetParam();
    const TRational r = kubrix::drawing::testing::ParseNumber(row.Value);
    EXPECT_EQ(RoundToPixel({r, r}), (TPixel{row.Pixel, row.Pixel}));
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundToPixelTest, ::testing::ValuesIn(RoundRows), TRowName{});

struct TDirectionRow {
    std::string_view Name;
    int X0;
    int Y0;
    int X1;
    int Y1;

    friend void PrintTo(const TDirectionRow& row, std::ostream* os) { *os << row.Name; }
};

// Bresenham has exact ties; stepping always from the smaller end makes a line's pixels
// independent of the direction it was given in.
const TDirectionRow DirectionRows[] = {
    {"tie in x-major", 0, 0, 4, 1},
    {"tie in y-major", 3, 0, 0, 6},
    {"steep falling", 1, 9, 4, 0},
    {"diagonal", 0, 0, 7, 7},
};

class LineDirectionTest : public ::testing::TestWithParam<TDirectionRow> {};

TEST_P(LineDirectionTest, LineIgnoresDirection) {
    const TDirectionRow& row = GetParam();
    // Hidden lines need their own check, because dashes counted from the first given end would
    // differ between the two directions even if the stepped pixels agree.
    for (TLineStyle style : {TLineStyle::Visible, TLineStyle::Hidden}) {
        TBitmap forward(12, 12);
        TBitmap backward(12, 12);
        DrawLine(forward, {row.X0, row.Y0}, {row.X1, row.Y1}, style);
        DrawLine(backward, {row.X1, row.Y1}, {row.X0, row.Y0}, style);
        EXPECT_EQ(Pixels(forward), Pixels(backward));
    }
    TBitmap solid(12, 12);
    DrawLine(solid, {row.X0, row.Y0}, {row.X1, row.Y1}, TLineStyle::Visible);
    EXPECT_TRUE(solid.IsBlack(row.X0, row.Y0) && solid.IsBlack(row.X1, row.Y1));
}

INSTANTIATE_TEST_SUITE_P(Rows, LineDirectionTest, ::testing::ValuesIn(DirectionRows), TRowName{});

// The line spans more columns than rows, so it must have exactly one pixel in each column from 1
// to 10: none missing, none doubled where it steps down. That makes 10 pixels in all.
TEST(RasterTest, LineIsConnectedAndThin) {
    TBitmap bitmap(12, 12);
    DrawLine(bitmap, {1, 2}, {10, 6}, TLineStyle::Visible);
    int count = 0;
    for (int x = 0; x < 12; ++x) {
        int inColumn = 0;
        for (int y = 0; y < 12; ++y) {
            inColumn += bitmap.IsBlack(x, y);
        }
        EXPECT_EQ(inColumn, x >= 1 && x <= 10 ? 1 : 0) << "column " << x;
        count += inColumn;
    }
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(bitmap.IsBlack(1, 2));
    EXPECT_TRUE(bitmap.IsBlack(10, 6));
}

TEST(RasterTest, DashPhaseStartsAtTheRunsCanonicalEnd) {
    TBitmap bitmap(1, 16);
    DrawLine(bitmap, {0, 15}, {0, 0}, TLineStyle::Hidden);
    std::string pixels = Pixels(bitmap);
    std::erase(pixels, '\n');
    // The dash pattern is 4 pixels on and 3 off, counted from y = 0 although the line is given
    // from y = 15. Rows 14 and 15 start a third dash that the end cuts short; counting from the
    // given end would put that short dash at the top.
    EXPECT_EQ(pixels, "####...####...##");
}

// The same drawn set, offered in pieces, reversed and shuffled, gives the same pixels: with
// dashes anchored per merged run, not per input piece.
TEST(RasterTest, EqualLineSetsGiveEqualPixels) {
    const auto whole = LinesFromText("H 0,3 20,13; V 2,20 2,1; H 5,0 5,22; V 0,0 22,0");
    const auto pieces = LinesFromText("H 20,13 6,6; H 0,3 6,6; H 4,5 10,8;"
                                      "V 2,1 2,9; V 2,20 2,9;"
                                      "H 5,22 5,11; H 5,0 5,12; V 22,0 11,0; V 0,0 11,0");
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(Pixels(Drawn(pieces)), Pixels(Drawn(whole)));
    // This list goes to DrawLines without another merge, so the pixels must not depend on the
    // order of the runs either.
    auto reversed = whole;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Pixels(Drawn(reversed)), Pixels(Drawn(whole)));
}

TEST(RasterTest, VisibleDrawnOverHidden) {
    // Hidden run crossing a visible one: the crossing pixel is black even in a dash gap.
    const auto lines = LinesFromText("H 0,2 10,2; V 5,0 5,4");
    const TBitmap bitmap = Drawn(lines, 12);
    // Along y = 2 the dash covers x = 0 to 3 and the gap x = 4 to 6. So x = 5 is black through the
    // visible line alone, x = 4 shows that the gap is really there, and x = 3 that the hidden line
    // is drawn.
    EXPECT_TRUE(bitmap.IsBlack(5, 2));
    EXPECT_FALSE(bitmap.IsBlack(4, 2));
    EXPECT_TRUE(bitmap.IsBlack(3, 2));
}

} // namespace
