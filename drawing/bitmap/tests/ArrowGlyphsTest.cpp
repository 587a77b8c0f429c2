/*
 * Checks the left and right arrow glyphs pixel by pixel against standard palette indices. A glyph
 * is two 16 by 16 cells side by side: x 0 to 15 hold the enabled arrow, x 16 to 31 the disabled
 * one, both on an olive background. The shape and colour slots look at the left arrow alone, and
 * the mirror slot carries their findings over to the right one. Slots fetch their own glyphs and
 * share no state, so they can run in any order.
 */
#include "drawing/bitmap/ArrowGlyphs.h"

#include "drawing/bitmap/BmpWriter.h"

#include <QTest>

using namespace kubrix::drawing;

namespace {

constexpr int kCell = 16;
const auto kOlive = static_cast<std::uint8_t>(StandardColour::Olive);

bool Is(const IndexedImage& glyph, int x, int y, StandardColour colour) {
    return glyph.At(x, y) == static_cast<std::uint8_t>(colour);
}

// Rows of the arrow in one column of a cell, or 0 where the column is background.
int ArrowRowsInColumn(const IndexedImage& glyph, int x) {
    int rows = 0;
    for (int y = 0; y < kCell; ++y) {
        rows += glyph.At(x, y) != kOlive ? 1 : 0;
    }
    return rows;
}

} // namespace

class ArrowGlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void twoCellsOnTheTransparentKey() {
        for (const IndexedImage& glyph : {LeftArrowGlyph(), RightArrowGlyph()}) {
            QCOMPARE(glyph.Width(), 2 * kCell);
            QCOMPARE(glyph.Height(), kCell);
            QVERIFY(Is(glyph, 0, kCell - 1, StandardColour::Olive));
            // File header 14, information header 40, 16 palette entries of 4 bytes, then 16 rows
            // of 16 bytes: 32 pixels at 4 bits fill 16 bytes, a multiple of 4, so no padding is
            // added.
            QCOMPARE(WriteBmp4(glyph).size(), std::size_t(14 + 40 + 64 + 16 * 16));
        }
    }

    void rightArrowMirrorsLeftArrowInEachCell() {
        const IndexedImage left = LeftArrowGlyph();
        const IndexedImage right = RightArrowGlyph();
        QVERIFY(left != right);
        for (int cell = 0; cell < 2; ++cell) {
            for (int y = 0; y < kCell; ++y) {
                for (int x = 0; x < kCell; ++x) {
                    // The mirror axis lies within the cell: for cell 1, x 0 this compares right
                    // (31, y) with left (16, y). Mirroring the whole image would swap the enabled
                    // and disabled cells.
                    QCOMPARE(right.At(cell * kCell + kCell - 1 - x, y),
                             left.At(cell * kCell + x, y));
                }
            }
        }
    }

    // A solid head pointing left: it widens from its tip on the left to its base on the right.
    void leftArrowPointsLeft() {
        const IndexedImage glyph = LeftArrowGlyph();
        int first = 0;
        while (ArrowRowsInColumn(glyph, first) == 0) {
            ++first;
        }
        int last = kCell - 1;
        while (ArrowRowsInColumn(glyph, last) == 0) {
            --last;
        }
        QVERIFY(first < last);
        // The strict comparison also rules out gaps: an empty column between first and last would
        // count 0, less than the column before it.
        for (int x = first; x < last; ++x) {
            QVERIFY(ArrowRowsInColumn(glyph, x) < ArrowRowsInColumn(glyph, x + 1));
        }
    }

    void enabledCellColours() {
        const IndexedImage glyph = LeftArrowGlyph();
        int blue = 0;
        int navy = 0;
        for (int x = 0; x < kCell; ++x) {
            int lowest = -1;
            for (int y = 0; y < kCell; ++y) {
                blue += Is(glyph, x, y, StandardColour::Blue) ? 1 : 0;
                navy += Is(glyph, x, y, StandardColour::Navy) ? 1 : 0;
                QVERIFY2(!Is(glyph, x, y, StandardColour::Blue) || y < kCell / 2, "blue below");
                QVERIFY2(!Is(glyph, x, y, StandardColour::Navy) || y >= kCell / 2, "navy above");
                // y grows downwards, so the last row that is not olive wins; -1 stays for a column
                // without arrow pixels, which has no lower edge to check.
                lowest = glyph.At(x, y) != kOlive ? y : lowest;
            }
            if (lowest >= 0) {
                QVERIFY2(Is(glyph, x, lowest, StandardColour::Grey), "lower edge not grey");
            }
        }
        // The checks in the loop also hold for an empty cell, so these minimums make sure both
        // colours are really there.
        QVERIFY(blue > 10);
        QVERIFY(navy > 10);
    }

    void disabledCellIsEmbossedOutline() {
        const IndexedImage glyph = LeftArrowGlyph();
        int grey = 0;
        int white = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = kCell; x < 2 * kCell; ++x) {
                grey += Is(glyph, x, y, StandardColour::Grey) ? 1 : 0;
                white += Is(glyph, x, y, StandardColour::White) ? 1 : 0;
                QVERIFY(Is(glyph, x, y, StandardColour::Grey) ||
                        Is(glyph, x, y, StandardColour::White) ||
                        Is(glyph, x, y, StandardColour::Olive));
            }
        }
        QVERIFY(grey > 10);
        QVERIFY(white > 5);
        // an outline: the middle of the head stays background
        QCOMPARE(glyph.At(kCell + 8, 7), kOlive);
    }
};

QTEST_APPLESS_MAIN(ArrowGlyphsTest)
#include "ArrowGlyphsTest.moc"
