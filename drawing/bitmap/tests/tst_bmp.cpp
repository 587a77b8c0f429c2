/*
 * Checks the BMP writers byte by byte and the reader against what they write. Tables of rows drive
 * the header test and the test of unreadable files, while single tests pin down pixel packing,
 * palette contents and rejected images. Expected sizes and offsets are worked out here from the
 * format, not taken from the writers. The reader tests start from a written file, which they read
 * as it is, alter or cut short, so a broken writer can make them fail too.
 */
#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/tests/BmpBytes.h"
#include "engine/rules/tests/CaseName.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string_view>
#include <tuple>

using namespace kubrix::drawing;
using kubrix::test::TRowName;

// How a failed comparison prints a colour; GoogleTest finds it in the type's namespace.
namespace kubrix::drawing {
// The channels are cast to int because a stream would print 8-bit values as characters.
inline void PrintTo(const TRgb& colour, std::ostream* os) {
    *os << "(" << int(colour.R) << ", " << int(colour.G) << ", " << int(colour.B) << ")";
}
} // namespace kubrix::drawing

namespace {

// One image size and the header values it must lead to. RowBytes includes the padding to a
// multiple of 4: 33 pixels at 1 bit need 5 bytes and are stored in 8.
struct THeaderRow {
    std::string_view Name;
    int BitsPerPixel;
    int Width;
    int Height;
    int Colours;
    int RowBytes;

    // Found by argument-dependent lookup, so a failure shows the row's name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const THeaderRow& row, std::ostream* os) { *os << row.Name; }
};

// The sizes sit on both sides of the padding limit: 9 pixels at 4 bits need 5 bytes and take 8,
// 459 at 8 bits take 460, while 32 at 1 bit and 456 at 8 bits fit exactly.
const THeaderRow HeaderRows[] = {
    {"1-bit, one pixel past a 32-bit row", 1, 33, 3, 2, 8},
    {"1-bit, exactly 32 pixels", 1, 32, 2, 2, 4},
    {"4-bit glyph", 4, 32, 16, 16, 16},
    {"4-bit, odd width", 4, 9, 2, 16, 8},
    {"8-bit start picture", 8, 459, 345, 236, 460},
    {"8-bit, width divisible by 4", 8, 456, 2, 236, 456},
};

class BmpHeaderTest : public ::testing::TestWithParam<THeaderRow> {};

TEST_P(BmpHeaderTest, Fields) {
    const THeaderRow& row = GetParam();
    // The depth picks the writer; anything but 1 or 4 goes to the 8-bit one.
    const auto bytes = row.BitsPerPixel == 1   ? WriteBmp1(TBitmap(row.Width, row.Height))
                       : row.BitsPerPixel == 4 ? WriteBmp4(TIndexedImage(row.Width, row.Height))
                                               : WriteBmp8(TIndexedImage(row.Width, row.Height));
    // Pixels follow the two headers and the palette: at 62 for 2 colours, 118 for 16 and 998 for
    // 236.
    const std::uint32_t offset = 14 + 40 + 4 * row.Colours;
    const std::uint32_t imageSize = row.RowBytes * row.Height;

    ASSERT_EQ(bytes.size(), std::size_t{offset + imageSize});
    EXPECT_EQ(bytes[0], std::uint8_t{'B'});
    EXPECT_EQ(bytes[1], std::uint8_t{'M'});
    EXPECT_EQ(Field32(bytes, 2), offset + imageSize);
    EXPECT_EQ(Field32(bytes, 6), 0u);
    EXPECT_EQ(Field32(bytes, 10), offset);
    EXPECT_EQ(Field32(bytes, 14), 40u);
    EXPECT_EQ(Field32(bytes, 18), std::uint32_t(row.Width));
    // A positive height marks the rows as stored bottom-up.
    EXPECT_EQ(Field32(bytes, 22), std::uint32_t(row.Height));
    EXPECT_EQ(Field16(bytes, 26), 1u);
    EXPECT_EQ(Field16(bytes, 28), std::uint32_t(row.BitsPerPixel));
    EXPECT_EQ(Field32(bytes, 30), 0u);
    EXPECT_EQ(Field32(bytes, 34), imageSize);
    EXPECT_EQ(Field32(bytes, 46), std::uint32_t(row.Colours));
    EXPECT_EQ(Field32(bytes, 50), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, BmpHeaderTest, ::testing::ValuesIn(HeaderRows), TRowName{});

// Rows bottom-up, black is bit 0, the leftmost pixel is the top bit, padding bits are 0.
TEST(BmpWriterTest, OneBitPixelBytes) {
    TBitmap bitmap(33, 3);
    // Pixel 32 is alone in the fifth byte of its row, so that byte is 0x80 when white and 0x00
    // when black. Pixel 9 is the second bit of the second byte, which turns 0xFF into 0xBF.
    bitmap.SetBlack(0, 0);
    bitmap.SetBlack(32, 0);
    bitmap.SetBlack(9, 2);
    const auto bytes = WriteBmp1(bitmap);

    const std::vector<std::uint8_t> palette(bytes.begin() + 54, bytes.begin() + 62);
    EXPECT_EQ(palette, (std::vector<std::uint8_t>{0, 0, 0, 0, 255, 255, 255, 0}));
    const std::vector<std::uint8_t> rows(bytes.begin() + 62, bytes.end());
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{
                        0xFF, 0xBF, 0xFF, 0xFF, 0x80, 0, 0, 0, // row 2
                        0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, // row 1
                        0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, // row 0
                    }));
}

TEST(BmpWriterTest, FourBitPixelBytes) {
    TIndexedImage image(3, 2);
    // Two pixels share a byte, the left one in the high half: 1, 2, 3 become 0x12 0x30. Pixel (1,
    // 1) is never set and keeps index 0, hence 0xF0 in the lower row, which is stored first.
    image.Set(0, 0, 0x1);
    image.Set(1, 0, 0x2);
    image.Set(2, 0, 0x3);
    image.Set(0, 1, 0xF);
    image.Set(2, 1, 0xC);
    const auto bytes = WriteBmp4(image);

    // olive, palette index 3, stored blue, green, red, 0
    EXPECT_EQ(bytes[54 + 4 * 3], std::uint8_t{0});
    EXPECT_EQ(bytes[54 + 4 * 3 + 1], std::uint8_t{128});
    EXPECT_EQ(bytes[54 + 4 * 3 + 2], std::uint8_t{128});
    const std::vector<std::uint8_t> rows(bytes.begin() + 118, bytes.end());
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{0xF0, 0xC0, 0, 0, 0x12, 0x30, 0, 0}));
}

TEST(BmpWriterTest, StandardPaletteOrder) {
    // The enumerators serve as palette indices, so moving an entry or renumbering a colour breaks
    // this test.
    const auto& palette = StandardPalette();
    EXPECT_EQ(palette[std::size_t(TStandardColour::Olive)], (TRgb{128, 128, 0}));
    EXPECT_EQ(palette[std::size_t(TStandardColour::Navy)], (TRgb{0, 0, 128}));
    EXPECT_EQ(palette[std::size_t(TStandardColour::Grey)], (TRgb{128, 128, 128}));
    EXPECT_EQ(palette[std::size_t(TStandardColour::Silver)], (TRgb{192, 192, 192}));
    EXPECT_EQ(palette[std::size_t(TStandardColour::Blue)], (TRgb{0, 0, 255}));
    EXPECT_EQ(palette[std::size_t(TStandardColour::Fuchsia)], (TRgb{255, 0, 255}));
    EXPECT_EQ(palette[std::size_t(TStandardColour::White)], (TRgb{255, 255, 255}));
}

TEST(BmpWriterTest, CubePaletteHoldsEachColourOnce) {
    const auto& palette = CubePalette();
    std::set<std::tuple<int, int, int>> seen;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const TRgb& c = palette[i];
        // insert() reports false in second when the colour is already in the set, that is, when
        // two indices share it.
        EXPECT_TRUE(seen.insert({c.R, c.G, c.B}).second) << i;
        // Six levels per channel, 0 to 255 in steps of 51, give 6 * 6 * 6 = 216 cube colours. The
        // greys after them must not be multiples of 51, or they would repeat a cube colour.
        const bool cube = c.R % 51 == 0 && c.G % 51 == 0 && c.B % 51 == 0;
        EXPECT_EQ(cube, i < 216) << i;
        if (i >= 216) {
            EXPECT_TRUE(c.R == c.G && c.G == c.B) << i;
        }
    }
    EXPECT_EQ(palette[CubeIndex(0, 0, 0)], (TRgb{0, 0, 0}));
    EXPECT_EQ(palette[CubeIndex(5, 5, 5)], (TRgb{255, 255, 255}));
    EXPECT_EQ(palette[CubeIndex(5, 1, 0)], (TRgb{255, 51, 0}));
    EXPECT_EQ(palette[216], (TRgb{10, 10, 10}));
    EXPECT_EQ(palette[235], (TRgb{245, 245, 245}));
}

TEST(BmpWriterTest, RejectsWhatTheFormatCannotHold) {
    // No width, no height, index 16 where 4 bits end at 15, and index 236 where the cube palette
    // ends at 235.
    EXPECT_THROW(WriteBmp1(TBitmap(0, 5)), std::invalid_argument);
    EXPECT_THROW(WriteBmp8(TIndexedImage(5, 0)), std::invalid_argument);
    EXPECT_THROW(WriteBmp4(TIndexedImage(2, 2, 16)), std::invalid_argument);
    EXPECT_THROW(WriteBmp8(TIndexedImage(2, 2, 236)), std::invalid_argument);
}

// The reader gives back what the writers wrote, whatever their depth.
TEST(BmpReaderTest, ReadsWhatTheWritersWrite) {
    TIndexedImage glyph(9, 2, std::uint8_t(TStandardColour::Olive));
    const auto bytes = WriteBmp4(glyph);
    const auto header = ReadBmpHeader(bytes);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->FileSize, bytes.size());
    EXPECT_EQ(header->PixelOffset, 54u + 4 * 16);
    EXPECT_EQ(header->Width, 9);
    EXPECT_EQ(header->Height, 2);
    EXPECT_EQ(header->BitsPerPixel, 4);
    EXPECT_EQ(header->Compression, 0u);
    const auto palette = ReadBmpPalette(bytes, *header);
    EXPECT_EQ(std::vector<TRgb>(palette.begin(), palette.end()),
              std::vector<TRgb>(StandardPalette().begin(), StandardPalette().end()));

    // The 1-bit palette has just two entries, black before white, matching bit 0 for black.
    const auto mono = WriteBmp1(TBitmap(3, 1));
    EXPECT_EQ(ReadBmpPalette(mono, *ReadBmpHeader(mono)),
              (std::vector<TRgb>{{0, 0, 0}, {255, 255, 255}}));
}

// One way to spoil a good file. Cut decides how At is read: as the new length, with Value ignored,
// or as the position of the byte that becomes Value.
struct TUnreadableRow {
    std::string_view Name;
    std::size_t At; // a byte changed, or the length the file is cut to
    bool Cut;
    std::uint8_t Value;

    friend void PrintTo(const TUnreadableRow& row, std::ostream* os) { *os << row.Name; }
};

// Byte 14 is the low byte of the information header's size, changed from 40 to 12. A length of 53
// is one byte short of the two headers, 14 + 40.
const TUnreadableRow UnreadableRows[] = {
    {"no second magic letter", 1, false, 'A'},
    {"another information header", 14, false, 12},
    {"cut inside the information header", 53, true, 0},
    {"nothing at all", 0, true, 0},
};

class BmpUnreadableTest : public ::testing::TestWithParam<TUnreadableRow> {};

TEST_P(BmpUnreadableTest, NoHeader) {
    // 66 bytes long: 62 up to the pixels and one padded row of 4, so the positions changed below
    // exist.
    auto bytes = WriteBmp1(TBitmap(3, 1));
    if (GetParam().Cut) {
        bytes.resize(GetParam().At);
    } else {
        bytes[GetParam().At] = GetParam().Value;
    }
    EXPECT_FALSE(ReadBmpHeader(bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(Rows, BmpUnreadableTest, ::testing::ValuesIn(UnreadableRows), TRowName{});

// A palette reaches no further than the file: a header may claim any number of colours.
TEST(BmpReaderTest, PaletteEndsWithTheFile) {
    auto bytes = WriteBmp8(TIndexedImage(2, 2));
    bytes[46] = bytes[47] = bytes[48] = bytes[49] = 0xFF; // colours used: 4294967295
    // Leaves ten whole palette entries and 3 bytes of the eleventh, which must not count. The
    // header itself is intact, so it still has to be read although the pixels are gone.
    bytes.resize(54 + 4 * 10 + 3);
    const auto header = ReadBmpHeader(bytes);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(ReadBmpPalette(bytes, *header).size(), 10u);
}

} // namespace
