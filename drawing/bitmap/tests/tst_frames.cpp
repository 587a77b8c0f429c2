/*
 * Pins the three frame pictures, first as bitmaps and then as written 1-bit BMP files. Three
 * tables drive three parameterised tests: overall size and number of black pixels, single pixels
 * on and beside the lines, and single bytes of the file. Each test draws the frame afresh from its
 * row, so rows don't depend on each other. The expected numbers are constants, and a change to a
 * frame's geometry has to be carried through all three tables.
 */
#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/bitmap/tests/BmpBytes.h"
#include "engine/rules/tests/CaseName.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace kubrix::drawing;
using kubrix::test::TRowName;

namespace {

// Visits every pixel, so a stray black pixel anywhere changes the total even if no row of
// PixelRows looks there.
int BlackCount(const TBitmap& bitmap) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            count += bitmap.IsBlack(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The border of a square with side n has 4 * (n - 1) pixels, since each corner belongs to two
// sides: 4 * 229 = 916 for side 230. The cross subtracts one because its two axes meet in a single
// pixel.
struct TSizeRow {
    std::string_view Name;
    TFrameKind Frame;
    int Size;
    int BlackPixels;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const TSizeRow& row, std::ostream* os) { *os << row.Name; }
};

// Size and black count pin "everything else white" once the listed pixels are checked.
const TSizeRow SizeRows[] = {
    {"plain: border", TFrameKind::Plain, 230, 4 * 229},
    {"axis: border and 270-pixel axis", TFrameKind::Axis, 290, 4 * 289 + 270},
    {"cross: border and two 278-pixel axes sharing one pixel", TFrameKind::Cross, 290,
     4 * 289 + 278 + 278 - 1},
};

class FrameSizeTest : public ::testing::TestWithParam<TSizeRow> {};

TEST_P(FrameSizeTest, SizeAndBlackCount) {
    const TSizeRow& row = GetParam();
    const TBitmap bitmap = Frame(row.Frame);
    EXPECT_EQ(bitmap.Width(), row.Size);
    EXPECT_EQ(bitmap.Height(), row.Size);
    // FrameSize must agree with the bitmap that Frame draws.
    EXPECT_EQ(FrameSize(row.Frame), (TSize{row.Size, row.Size}));
    EXPECT_EQ(BlackCount(bitmap), row.BlackPixels);
}

// GoogleTest requires unique test names within a suite, so a new row needs a Name that differs
// from the others.
INSTANTIATE_TEST_SUITE_P(Rows, FrameSizeTest, ::testing::ValuesIn(SizeRows), TRowName{});

struct TPixelRow {
    std::string_view Name;
    TFrameKind Frame;
    int X;
    int Y;
    bool Black;

    friend void PrintTo(const TPixelRow& row, std::ostream* os) { *os << row.Name; }
};

// Each axis end is pinned by a pair, the last black pixel and the white one next to it. Columns 10
// to 279 make the 270 pixels counted in SizeRows, and 6 to 283 make the 278.
const TPixelRow PixelRows[] = {
    {"plain top-left corner", TFrameKind::Plain, 0, 0, true},
    {"plain bottom-right corner", TFrameKind::Plain, 229, 229, true},
    {"plain right border", TFrameKind::Plain, 229, 100, true},
    {"plain inside the border", TFrameKind::Plain, 1, 1, false},
    {"plain inner right column", TFrameKind::Plain, 228, 100, false},

    {"axis bottom border", TFrameKind::Axis, 150, 289, true},
    {"axis first", TFrameKind::Axis, 10, 143, true},
    {"axis before first", TFrameKind::Axis, 9, 143, false},
    {"axis last", TFrameKind::Axis, 279, 143, true},
    {"axis after last", TFrameKind::Axis, 280, 143, false},
    {"axis row above", TFrameKind::Axis, 145, 142, false},
    {"axis row below", TFrameKind::Axis, 145, 144, false},

    {"cross horizontal first", TFrameKind::Cross, 6, 174, true},
    {"cross horizontal before first", TFrameKind::Cross, 5, 174, false},
    {"cross horizontal last", TFrameKind::Cross, 283, 174, true},
    {"cross horizontal after last", TFrameKind::Cross, 284, 174, false},
    {"cross vertical first", TFrameKind::Cross, 145, 6, true},
    {"cross vertical above first", TFrameKind::Cross, 145, 5, false},
    {"cross vertical last", TFrameKind::Cross, 145, 283, true},
    {"cross vertical below last", TFrameKind::Cross, 145, 284, false},
    {"cross column left of vertical", TFrameKind::Cross, 144, 100, false},
    {"cross no axis-frame line", TFrameKind::Cross, 100, 143, false},
};

class FramePixelTest : public ::testing::TestWithParam<TPixelRow> {};

TEST_P(FramePixelTest, LinesAndTheirEnds) {
    const TPixelRow& row = GetParam();
    EXPECT_EQ(Frame(row.Frame).IsBlack(row.X, row.Y), row.Black);
}

INSTANTIATE_TEST_SUITE_P(Rows, FramePixelTest, ::testing::ValuesIn(PixelRows), TRowName{});

// Value is the whole expected byte, with the leftmost pixel in the top bit and black as 0. Byte 28
// of a plain row holds pixels 224 to 231: five white, the black border at 229, then two zero
// padding bits, which gives 0xF8.
struct TFileBytesRow {
    std::string_view Name;
    TFrameKind Frame;
    // 62 bytes of headers and palette plus the padded rows: 62 + 230 * 32 = 7422, and 62 + 290 *
    // 40 = 11662.
    int FileSize;
    int Row;
    int ByteInRow;
    int Value;

    friend void PrintTo(const TFileBytesRow& row, std::ostream* os) { *os << row.Name; }
};

// Bytes of the written files: `Row` counts from the top, the file stores it bottom-up.
const TFileBytesRow FileBytesRows[] = {
    {"plain size, bottom row black", TFrameKind::Plain, 7422, 229, 0, 0x00},
    {"plain bottom row end and padding", TFrameKind::Plain, 7422, 229, 28, 0x00},
    {"plain left border", TFrameKind::Plain, 7422, 100, 0, 0x7F},
    {"plain right border, zero padding", TFrameKind::Plain, 7422, 100, 28, 0xF8},
    {"plain padding byte", TFrameKind::Plain, 7422, 100, 31, 0x00},

    {"axis start of axis", TFrameKind::Axis, 11662, 143, 1, 0xC0},
    {"axis end of axis", TFrameKind::Axis, 11662, 143, 34, 0x00},
    {"axis after axis", TFrameKind::Axis, 11662, 143, 35, 0xFF},
    {"axis right border", TFrameKind::Axis, 11662, 143, 36, 0x80},

    {"cross start of horizontal", TFrameKind::Cross, 11662, 174, 0, 0x7C},
    {"cross end of horizontal", TFrameKind::Cross, 11662, 174, 35, 0x0F},
    {"cross vertical line", TFrameKind::Cross, 11662, 6, 18, 0xBF},
    {"cross above vertical line", TFrameKind::Cross, 11662, 5, 18, 0xFF},
};

class FrameFileTest : public ::testing::TestWithParam<TFileBytesRow> {};

TEST_P(FrameFileTest, FileBytes) {
    const TFileBytesRow& row = GetParam();
    const TBitmap bitmap = Frame(row.Frame);
    const auto bytes = WriteBmp1(bitmap);
    // A wrong size ends the test here, because the offset below is only meaningful for the
    // expected layout.
    ASSERT_EQ(bytes.size(), std::size_t(row.FileSize));
    EXPECT_EQ(Field32(bytes, 2), std::uint32_t(row.FileSize));
    // Rounds the row up to whole 32-bit units: 230 pixels give 261 / 32 = 8 units, or 32 bytes.
    const std::size_t rowBytes = (bitmap.Width() + 31) / 32 * 4;
    // Row 229 of the plain frame is stored first, at 62. Row 100 has 129 rows before it, so its
    // byte 28 is at 62 + 129 * 32 + 28 = 4218.
    const std::size_t offset =
        62 + std::size_t(bitmap.Height() - 1 - row.Row) * rowBytes + std::size_t(row.ByteInRow);
    EXPECT_EQ(int(bytes.at(offset)), row.Value);
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameFileTest, ::testing::ValuesIn(FileBytesRows), TRowName{});

} // namespace
