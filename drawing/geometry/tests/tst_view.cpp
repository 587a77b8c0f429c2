/*
 * Checks the views of small bodies at three levels: the exact lines from ViewLines, the size from
 * DrawingSize, and the pixels from RenderView. Expected lines are written in picture coordinates
 * with y pointing down and pass through MergeLines, so their order and direction do not matter.
 * The bodies are chosen so that a swapped side, a line along a shared face or a wrong hidden part
 * changes the result. Rendering is checked for borders, grid position, dashes and the refusal of
 * drawings that do not fit.
 */
#include "drawing/geometry/Raster.h"
#include "drawing/geometry/View.h"
#include "drawing/geometry/tests/GeometryTestSupport.h"
#include "engine/rules/tests/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace kubrix::drawing;
using kubrix::TViewKind;
using kubrix::drawing::testing::BodyFromText;
using kubrix::drawing::testing::Describe;
using kubrix::drawing::testing::LinesFromText;
using kubrix::test::TRowName;

namespace {

const char* const kCube = "body cube\nlayer 1\n  ##\nend\n";
// Two cubes on top of each other share a full face, whose edges must not appear as lines in the
// side views.
const char* const kTower = "body tower\nlayer 1\n  ##\nlayer 2\n  ##\nend\n";
const char* const kRamp = "body ramp\nlayer 1\n  UF\nend\n";
// A wall two cubes high with a low block behind it.
const char* const kWallAndBlock = "body wall\nlayer 1\n  ##\n  ##\nlayer 2\n  ..\n  ##\nend\n";
// A 2 x 2 slab with a column on its front right cell: every view shows which side is which.
const char* const kColumn =
    "body column\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  .. ..\n  .. ##\nend\n";
// A column on the front left cell: part of the slab's back edge lies behind it.
const char* const kLeftColumn =
    "body left\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  .. ..\n  ## ..\nend\n";

// Shared by the rows whose view is a single outlined unit square. Hidden lines that coincide with
// this outline must vanish, so no H piece is listed.
const char* const kUnitSquare = "V 0,0 1,0; V 1,0 1,1; V 1,1 0,1; V 0,1 0,0";

// The line tests use the kind, unit and depth offset; the picture of 100 x 100 with origin (0, 0)
// is a filler there. The size test replaces width and height before it renders.
TViewSpec ViewSpecFor(TViewKind kind, int unitPx = 1, int dx = 0, int dy = 0) {
    return {kind, unitPx, dx, dy, 100, 100, 0, 0};
}

// Dx is the sideways shift per unit of depth, negative for a view to the left. There is no Dy,
// because the test derives it from the kind.
struct TLineSetRow {
    std::string_view Name;
    std::string Body;
    TViewKind Kind;
    int UnitPx;
    int Dx;
    std::string Expected;

    friend void PrintTo(const TLineSetRow& row, std::ostream* os) { *os << row.Name; }
};

// Oblique rows use 2 pixels per unit and a depth offset of (1, 1): half a unit, up-right (or
// up-left for dx = -1), so every vertex stays on whole numbers.
const TLineSetRow LineSetRows[] = {
    {"cube Aufriss: back edges hide behind front ones, no dashes", kCube, TViewKind::vkAufriss, 1,
     0, kUnitSquare},
    {"cube Grundriss", kCube, TViewKind::vkGrundriss, 1, 0, kUnitSquare},
    {"cube Kreuzriss", kCube, TViewKind::vkKreuzriss, 1, 0, kUnitSquare},
    {"cube Frontalriss to the right: 9 visible, 3 hidden", kCube, TViewKind::vkFrontalriss, 2, 1,
     "V 0,1 2,1; V 2,1 2,3; V 2,3 0,3; V 0,3 0,1; V 1,0 3,0; V 3,0 3,2;"
     "V 0,1 1,0; V 2,1 3,0; V 2,3 3,2;"
     "H 1,2 1,0; H 1,2 3,2; H 0,3 1,2"},
    {"cube Frontalriss to the left", kCube, TViewKind::vkFrontalriss, 2, -1,
     "V 1,1 3,1; V 3,1 3,3; V 3,3 1,3; V 1,3 1,1; V 0,0 2,0; V 0,2 0,0;"
     "V 1,1 0,0; V 3,1 2,0; V 1,3 0,2;"
     "H 2,2 2,0; H 0,2 2,2; H 3,3 2,2"},
    {"tower Aufriss: no line along the shared face", kTower, TViewKind::vkAufriss, 1, 0,
     "V 0,0 1,0; V 1,0 1,2; V 1,2 0,2; V 0,2 0,0"},
    {"tower Frontalriss: no line along the shared face", kTower, TViewKind::vkFrontalriss, 2, 1,
     "V 0,1 2,1; V 2,1 2,5; V 2,5 0,5; V 0,5 0,1; V 1,0 3,0; V 3,0 3,4;"
     "V 0,1 1,0; V 2,1 3,0; V 2,5 3,4;"
     "H 1,4 1,0; H 1,4 3,4; H 0,5 1,4"},
    {"wall Aufriss: the block's top edge behind the wall is hidden", kWallAndBlock,
     TViewKind::vkAufriss, 1, 0, "V 0,0 1,0; V 1,0 1,2; V 1,2 0,2; V 0,2 0,0; H 0,1 1,1"},
    {"wall Kreuzriss: a step, wall at the right", kWallAndBlock, TViewKind::vkKreuzriss, 1, 0,
     "V 0,1 0,2; V 0,2 2,2; V 2,2 2,0; V 2,0 1,0; V 1,0 1,1; V 1,1 0,1"},
    {"ramp Aufriss", kRamp, TViewKind::vkAufriss, 1, 0, kUnitSquare},
    {"ramp Grundriss", kRamp, TViewKind::vkGrundriss, 1, 0, kUnitSquare},
    {"ramp Kreuzriss: rising to the back, at the left", kRamp, TViewKind::vkKreuzriss, 1, 0,
     "V 0,1 1,1; V 0,0 0,1; V 0,0 1,1"},
    {"ramp Frontalriss", kRamp, TViewKind::vkFrontalriss, 2, 1,
     "V 0,3 2,3; V 1,0 3,0; V 0,3 1,0; V 2,3 3,0; V 2,3 3,2; V 3,2 3,0;"
     "H 1,2 3,2; H 1,2 1,0; H 0,3 1,2"},
    {"column Aufriss: column at the right, slab edge hidden behind it", kColumn,
     TViewKind::vkAufriss, 1, 0,
     "V 0,1 0,2; V 0,1 1,1; V 0,2 2,2; V 1,0 1,1; V 1,0 2,0; V 2,0 2,2; H 1,1 2,1"},
    {"column Grundriss: column at the bottom right", kColumn, TViewKind::vkGrundriss, 1, 0,
     "V 0,0 2,0; V 0,0 0,2; V 0,2 2,2; V 2,0 2,2; V 1,1 1,2; V 1,1 2,1"},
    {"column Kreuzriss: column at the right", kColumn, TViewKind::vkKreuzriss, 1, 0,
     "V 0,1 0,2; V 0,1 2,1; V 0,2 2,2; V 1,0 1,1; V 1,0 2,0; V 2,0 2,2"},
    {"column Frontalriss: slab's back edge partly hidden", kColumn, TViewKind::vkFrontalriss, 2, 1,
     "V 0,4 0,6; V 0,4 2,4; V 0,4 3,1; V 0,6 4,6; V 2,2 2,4; V 2,2 4,2; V 3,1 5,1;"
     "V 4,2 4,6; V 4,2 5,1; V 4,6 6,4; V 5,1 5,3; V 5,2 6,2; V 5,3 6,2; V 6,2 6,4;"
     "H 0,6 3,3; H 2,4 6,4; H 3,1 3,3; H 3,3 5,3; H 4,2 5,2"},
    {"left column Aufriss: back edge hidden only behind the column", kLeftColumn,
     TViewKind::vkAufriss, 1, 0,
     "V 0,0 1,0; V 0,0 0,2; V 1,0 1,1; V 1,1 2,1; V 2,1 2,2; V 0,2 2,2; H 0,1 1,1"},
};

class LineSetTest : public ::testing::TestWithParam<TLineSetRow> {};

// For the cube's Frontalriss with 2 pixels per unit and offset (1, 1), the front square runs from
// (0, 1) to (2, 3), and the back square lies one to the right and one up, from (1, 0) to (3, 2).
// The three edges that meet at the back corner (1, 2) are the hidden ones. With dx = -1 the front
// square starts at x = 1 instead, so coordinates still begin at 0.
TEST_P(LineSetTest, ViewLines) {
    const TLineSetRow& row = GetParam();
    const auto lines = ViewLines(
        BodyFromText(row.Body),
        ViewSpecFor(row.Kind, row.UnitPx, row.Dx, row.Kind == TViewKind::vkFrontalriss ? 1 : 0));
    // Merging both sorts the expected pieces and joins collinear ones, which lets a row list an
    // edge in parts. The result of ViewLines is compared as it comes and so has to be canonical
    // already.
    const auto wanted = LinesFromText(row.Expected);
    EXPECT_TRUE(lines == wanted) << "got:\n  " << Describe(lines) << "\nwanted:\n  "
                                 << Describe(wanted);
}

INSTANTIATE_TEST_SUITE_P(Rows, LineSetTest, ::testing::ValuesIn(LineSetRows), TRowName{});

struct TDrawingSizeRow {
    std::string_view Name;
    TViewKind Kind;
    int Dx;
    int Width;
    int Height;

    friend void PrintTo(const TDrawingSizeRow& row, std::ostream* os) { *os << row.Name; }
};

// A 5 x 3 x 8 box at 19 pixels per unit, oblique offset (9, 7) or (-9, 7).
const TDrawingSizeRow DrawingSizeRows[] = {
    {"Aufriss", TViewKind::vkAufriss, 0, 5 * 19 + 1, 8 * 19 + 1},
    {"Grundriss", TViewKind::vkGrundriss, 0, 5 * 19 + 1, 3 * 19 + 1},
    {"Kreuzriss", TViewKind::vkKreuzriss, 0, 3 * 19 + 1, 8 * 19 + 1},
    {"Frontalriss right", TViewKind::vkFrontalriss, 9, 5 * 19 + 3 * 9 + 1, 8 * 19 + 3 * 7 + 1},
    {"Frontalriss left", TViewKind::vkFrontalriss, -9, 5 * 19 + 3 * 9 + 1, 8 * 19 + 3 * 7 + 1},
};

class DrawingSizeTest : public ::testing::TestWithParam<TDrawingSizeRow> {};

TEST_P(DrawingSizeTest, DrawingTouchesEveryBorder) {
    const TDrawingSizeRow& row = GetParam();
    // The grid is 6 x 4 x 8, but the cubes fill 5 x 3 x 8 of it. Measuring the grid instead of the
    // cubes would make the Aufriss 6 * 19 + 1 = 115 pixels wide instead of 96.
    TBody body = MakeBody("box", 6, 4, 8);
    for (int z = 0; z < 8; ++z) {
        for (int y = 1; y < 4; ++y) { // the empty front row and right column do not count
            for (int x = 0; x < 5; ++x) {
                body.Set(x, y, z, TCell::Cube);
            }
        }
    }
    // The vertical offset of 7 is passed for all kinds, yet the sizes expected for the three
    // straight views do not contain it, so they must ignore it.
    TViewSpec viewSpec = ViewSpecFor(row.Kind, 19, row.Dx, 7);
    EXPECT_EQ(DrawingSize(body, viewSpec), (TSize{row.Width, row.Height}));
    viewSpec.Width = row.Width;
    viewSpec.Height = row.Height;
    const TBitmap bitmap = RenderView(body, viewSpec);
    // The picture has exactly the computed size. A size that is too large, or a drawing shifted
    // inside it, leaves at least one border without a black pixel, while one that is too small
    // makes RenderView throw.
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < row.Height; ++y) {
        left = left || bitmap.IsBlack(0, y);
        right = right || bitmap.IsBlack(row.Width - 1, y);
    }
    for (int x = 0; x < row.Width; ++x) {
        top = top || bitmap.IsBlack(x, 0);
        bottom = bottom || bitmap.IsBlack(x, row.Height - 1);
    }
    EXPECT_TRUE(left && right && top && bottom);
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawingSizeTest, ::testing::ValuesIn(DrawingSizeRows), TRowName{});

// Grid line u lies on pixel origin + u * UnitPx; the picture size is free.
TEST(ViewTest, GridLinesLandOnWholePixels) {
    const TBody body = BodyFromText(kColumn);
    // The 2 x 2 slab covers 20 x 20 pixels from the origin (5, 3), so its outline lies at x = 5
    // and 25 and at y = 3 and 23. The picture of 40 x 30 is larger on purpose, as spare room must
    // not move or scale the drawing.
    const TViewSpec viewSpec{TViewKind::vkGrundriss, 10, 0, 0, 40, 30, 5, 3};
    const TBitmap bitmap = RenderView(body, viewSpec);
    for (int x = 5; x <= 25; ++x) {
        EXPECT_TRUE(bitmap.IsBlack(x, 3)) << x;
        EXPECT_TRUE(bitmap.IsBlack(x, 23)) << x;
    }
    // The column's inner edges: x from 15 to 25 at y = 13, and x = 15 from y = 13 to 23.
    for (int i = 0; i <= 10; ++i) {
        EXPECT_TRUE(bitmap.IsBlack(15 + i, 13)) << i;
        EXPECT_TRUE(bitmap.IsBlack(15, 13 + i)) << i;
    }
    // Left of the column the slab's cubes lie flush, so the grid line y = 13 must not be drawn
    // there. The three checks after it lie one pixel outside the outline at the left, right and
    // bottom.
    EXPECT_FALSE(bitmap.IsBlack(10, 13));
    EXPECT_FALSE(bitmap.IsBlack(4, 3));
    EXPECT_FALSE(bitmap.IsBlack(26, 3));
    EXPECT_FALSE(bitmap.IsBlack(5, 24));
}

TEST(ViewTest, HiddenLinesAreDashed) {
    // At 14 pixels per unit the wall is 15 x 29 pixels, and the top edge of the block behind it
    // falls on y = 14, halfway down.
    const TViewSpec viewSpec{TViewKind::vkAufriss, 14, 0, 0, 30, 30, 0, 0};
    const TBitmap bitmap = RenderView(BodyFromText(kWallAndBlock), viewSpec);
    // Hidden edge at y = 14 from x = 0 to 14; the ends lie on the visible outline.
    std::string row;
    for (int x = 0; x <= 14; ++x) {
        row += bitmap.IsBlack(x, 14) ? '#' : '.';
    }
    // With 4 pixels on and 3 off from x = 0, the dashes cover 0 to 3 and 7 to 10, and the next one
    // starts at x = 14, where the visible outline is black as well.
    EXPECT_EQ(row, "####...####...#");
}

TEST(ViewTest, DrawingThatDoesNotFitNamesTheBody) {
    const TBody body = BodyFromText(kTower);
    try {
        // The tower of two cubes needs 2 * 10 + 1 = 21 rows, so a height of 20 is short by a
        // single pixel.
        RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 20, 0, 0});
        FAIL() << "no error";
    } catch (const TViewError& e) {
        EXPECT_NE(std::string(e.what()).find("body tower"), std::string::npos) << e.what();
    }
    // The size is now exactly right, and the origin alone pushes the drawing out: by one column at
    // the right here, by one row at the top in the next check.
    EXPECT_THROW(RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 21, 1, 0}), TViewError);
    EXPECT_THROW(RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 21, 0, -1}), TViewError);
    // The exact fit with origin (0, 0) must be accepted, which guards against a limit that is one
    // pixel too strict.
    EXPECT_EQ(RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 21, 0, 0}).Width(), 11);
}

} // namespace
