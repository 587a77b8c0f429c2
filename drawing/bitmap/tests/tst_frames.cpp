#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/bitmap/tests/BmpBytes.h"
#include "engine/rules/tests/CaseName.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace kubrix::drawing;
using kubrix::test::TRowName;

namespace {

using TFrame = TBitmap (*)();

int BlackCount(const TBitmap& bitmap) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            count += bitmap.IsBlack(x, y) ? 1 : 0;
        }
    }
    return count;
}

struct TSizeRow {
    std::string_view Name;
    TFrame Frame;
    int Size;
    int BlackPixels;

    friend void PrintTo(const TSizeRow& row, std::ostream* os) { *os << row.Name; }
};

// Size and black count pin "everything else white" once the listed pixels are checked.
const TSizeRow SizeRows[] = {
    {"plain: border", PlainFrame, 230, 4 * 229},
    {"axis: border and 270-pixel axis", AxisFrame, 290, 4 * 289 + 270},
    {"cross: border and two 278-pixel axes sharing one pixel", CrossFrame, 290,
     4 * 289 + 278 + 278 - 1},
};

class FrameSizeTest : public ::testing::TestWithParam<TSizeRow> {};

TEST_P(FrameSizeTest, SizeAndBlackCount) {
    const TSizeRow& row = GetParam();
    const TBitmap bitmap = row.Frame();
    EXPECT_EQ(bitmap.Width(), row.Size);
    EXPECT_EQ(bitmap.Height(), row.Size);
    EXPECT_EQ(BlackCount(bitmap), row.BlackPixels);
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameSizeTest, ::testing::ValuesIn(SizeRows), TRowName{});

struct TPixelRow {
    std::string_view Name;
    TFrame Frame;
    int X;
    int Y;
    bool Black;

    friend void PrintTo(const TPixelRow& row, std::ostream* os) { *os << row.Name; }
};

const TPixelRow PixelRows[] = {
    {"plain top-left corner", PlainFrame, 0, 0, true},
    {"plain bottom-right corner", PlainFrame, 229, 229, true},
    {"plain right border", PlainFrame, 229, 100, true},
    {"plain inside the border", PlainFrame, 1, 1, false},
    {"plain inner right column", PlainFrame, 228, 100, false},

    {"axis bottom border", AxisFrame, 150, 289, true},
    {"axis first", AxisFrame, 10, 143, true},
    {"axis before first", AxisFrame, 9, 143, false},
    {"axis last", AxisFrame, 279, 143, true},
    {"axis after last", AxisFrame, 280, 143, false},
    {"axis row above", AxisFrame, 145, 142, false},
    {"axis row below", AxisFrame, 145, 144, false},

    {"cross horizontal first", CrossFrame, 6, 174, true},
    {"cross horizontal before first", CrossFrame, 5, 174, false},
    {"cross horizontal last", CrossFrame, 283, 174, true},
    {"cross horizontal after last", CrossFrame, 284, 174, false},
    {"cross vertical first", CrossFrame, 145, 6, true},
    {"cross vertical above first", CrossFrame, 145, 5, false},
    {"cross vertical last", CrossFrame, 145, 283, true},
    {"cross vertical below last", CrossFrame, 145, 284, false},
    {"cross column left of vertical", CrossFrame, 144, 100, false},
    {"cross no axis-frame line", CrossFrame, 100, 143, false},
};

class FramePixelTest : public ::testing::TestWithParam<TPixelRow> {};

TEST_P(FramePixelTest, LinesAndTheirEnds) {
    const TPixelRow& row = GetParam();
    EXPECT_EQ(row.Frame().IsBlack(row.X, row.Y), row.Black);
}

INSTANTIATE_TEST_SUITE_P(Rows, FramePixelTest, ::testing::ValuesIn(PixelRows), TRowName{});

struct TFileBytesRow {
    std::string_view Name;
    TFrame Frame;
    int FileSize;
    int Row;
    int ByteInRow;
    int Value;

    friend void PrintTo(const TFileBytesRow& row, std::ostream* os) { *os << row.Name; }
};

// Bytes of the written files: `Row` counts from the top, the file stores it bottom-up.
const TFileBytesRow FileBytesRows[] = {
    {"plain size, bottom row black", PlainFrame, 7422, 229, 0, 0x00},
    {"plain bottom row end and padding", PlainFrame, 7422, 229, 28, 0x00},
    {"plain left border", PlainFrame, 7422, 100, 0, 0x7F},
    {"plain right border, zero padding", PlainFrame, 7422, 100, 28, 0xF8},
    {"plain padding byte", PlainFrame, 7422, 100, 31, 0x00},

    {"axis start of axis", AxisFrame, 11662, 143, 1, 0xC0},
    {"axis end of axis", AxisFrame, 11662, 143, 34, 0x00},
    {"axis after axis", AxisFrame, 11662, 143, 35, 0xFF},
    {"axis right border", AxisFrame, 11662, 143, 36, 0x80},

    {"cross start of horizontal", CrossFrame, 11662, 174, 0, 0x7C},
    {"cross end of horizontal", CrossFrame, 11662, 174, 35, 0x0F},
    {"cross vertical line", CrossFrame, 11662, 6, 18, 0xBF},
    {"cross above vertical line", CrossFrame, 11662, 5, 18, 0xFF},
};

class FrameFileTest : public ::testing::TestWithParam<TFileBytesRow> {};

TEST_P(FrameFileTest, FileBytes) {
    const TFileBytesRow& row = GetParam();
    const TBitmap bitmap = row.Frame();
    const auto bytes = WriteBmp1(bitmap);
    ASSERT_EQ(bytes.size(), std::size_t(row.FileSize));
    EXPECT_EQ(Field32(bytes, 2), std::uint32_t(row.FileSize));
    const std::size_t rowBytes = (bitmap.Width() + 31) / 32 * 4;
    const std::size_t offset =
        62 + std::size_t(bitmap.Height() - 1 - row.Row) * rowBytes + std::size_t(row.ByteInRow);
    EXPECT_EQ(int(bytes.at(offset)), row.Value);
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameFileTest, ::testing::ValuesIn(FileBytesRows), TRowName{});

} // namespace
