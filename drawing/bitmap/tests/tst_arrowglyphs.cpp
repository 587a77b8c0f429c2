/*
 * Tests the arrow glyphs with GoogleTest, reading single pixels as standard palette indices. Both
 * glyphs are checked for size, background and the length of their 4-bit BMP. The left arrow is
 * then examined closely, its first cell for shape and colours and its second for the embossed
 * outline, while the mirror test ties the right arrow to it cell by cell. The helpers only read
 * the glyph they are given, and each test fetches its own.
 */
#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/bitmap/Bmp.h"

#include <gtest/gtest.h>

using namespace kubrix::drawing;

namespace {

constexpr int kCell = 16;
// Cast to the index type because At() is compared with plain palette indices here.
const auto kOlive = static_cast<std::uint8_t>(TStandardColour::Olive);

bool Is(const TIndexedImage& glyph, int x, int y, TStandardColour colour) {
    return glyph.At(x, y) == static_cast<std::uint8_t>(colour);
}

// Rows of the arrow in one column of a cell, or 0 where the column is background.
int ArrowRowsInColumn(const TIndexedImage& glyph, int x) {
    int rows = 0;
    for (int y = 0; y < kCell; ++y) {
        rows += glyph.At(x, y) != kOlive ? 1 : 0;
    }
    return rows;
}

TEST(ArrowGlyphsTest, TwoCellsOnTheTransparentKey) {
    for (const TIndexedImage& glyph : {LeftArrowGlyph(), RightArrowGlyph()}) {
        EXPECT_EQ(glyph.Width(), 2 * kCell);
        EXPECT_EQ(glyph.Height(), kCell);
        EXPECT_TRUE(Is(glyph, 0, kCell - 1, TStandardColour::Olive));
        // 374 bytes: 118 of headers and palette, then 16 rows in which 32 half-byte pixels take 16
        // bytes, already a multiple of 4.
        EXPECT_EQ(WriteBmp4(glyph).size(), std::size_t(14 + 40 + 64 + 16 * 16));
    }
}

TEST(ArrowGlyphsTest, RightArrowMirrorsLeftArrowInEachCell) {
    const TIndexedImage left = LeftArrowGlyph();
    const TIndexedImage right = RightArrowGlyph();
    EXPECT_TRUE(left != right);
    for (int cell = 0; cell < 2; ++cell) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // ASSERT rather than EXPECT ends the test at the first differing pixel instead of
                // reporting up to 512 of them. In cell 0, x 3 on the left pairs with x 12 on the
                // right.
                ASSERT_EQ(right.At(cell * kCell + kCell - 1 - x, y), left.At(cell * kCell + x, y))
                    << "cell " << cell << ", x " << x << ", y " << y;
            }
        }
    }
}

// A solid head pointing left: it widens from its tip on the left to its base on the right.
TEST(ArrowGlyphsTest, LeftArrowPointsLeft) {
    const TIndexedImage glyph = LeftArrowGlyph();
    int first = 0;
    while (ArrowRowsInColumn(glyph, first) == 0) {
        ++first;
    }
    int last = kCell - 1;
    while (ArrowRowsInColumn(glyph, last) == 0) {
        --last;
    }
    EXPECT_LT(first, last);
    // Stops one short of last because each step also reads column x + 1; at last that could be
    // background with a count of 0.
    for (int x = first; x < last; ++x) {
        EXPECT_LT(ArrowRowsInColumn(glyph, x), ArrowRowsInColumn(glyph, x + 1)) << "column " << x;
    }
}

TEST(ArrowGlyphsTest, EnabledCellColours) {
    const TIndexedImage glyph = LeftArrowGlyph();
    int blue = 0;
    int navy = 0;
    for (int x = 0; x < kCell; ++x) {
        int lowest = -1;
        for (int y = 0; y < kCell; ++y) {
            blue += Is(glyph, x, y, TStandardColour::Blue) ? 1 : 0;
            navy += Is(glyph, x, y, TStandardColour::Navy) ? 1 : 0;
            // Written as an implication: a pixel that is not blue passes, a blue one must lie in
            // rows 0 to 7. Navy is held to rows 8 to 15 in the same way.
            EXPECT_TRUE(!Is(glyph, x, y, TStandardColour::Blue) || y < kCell / 2) << "blue below";
            EXPECT_TRUE(!Is(glyph, x, y, TStandardColour::Navy) || y >= kCell / 2) << "navy above";
            lowest = glyph.At(x, y) != kOlive ? y : lowest;
        }
        // Columns beside the arrow keep -1 and have no lower edge.
        if (lowest >= 0) {
            EXPECT_TRUE(Is(glyph, x, lowest, TStandardColour::Grey)) << "lower edge not grey";
        }
    }
    EXPECT_GT(blue, 10);
    EXPECT_GT(navy, 10);
}

TEST(ArrowGlyphsTest, DisabledCellIsEmbossedOutline) {
    const TIndexedImage glyph = LeftArrowGlyph();
    int grey = 0;
    int white = 0;
    for (int y = 0; y < kCell; ++y) {
        // Starts at 16 to stay within the second cell; the first one has blue and navy, which
        // would fail the check below.
        for (int x = kCell; x < 2 * kCell; ++x) {
            grey += Is(glyph, x, y, TStandardColour::Grey) ? 1 : 0;
            white += Is(glyph, x, y, TStandardColour::White) ? 1 : 0;
            EXPECT_TRUE(Is(glyph, x, y, TStandardColour::Grey) ||
                        Is(glyph, x, y, TStandardColour::White) ||
                        Is(glyph, x, y, TStandardColour::Olive))
                << "x " << x << ", y " << y;
        }
    }
    // A cell of plain olive would pass the colour check, so a minimum of each edge colour is
    // needed as well.
    EXPECT_GT(grey, 10);
    EXPECT_GT(white, 5);
    // an outline: the middle of the head stays background
    EXPECT_EQ(glyph.At(kCell + 8, 7), kOlive);
}

} // namespace
