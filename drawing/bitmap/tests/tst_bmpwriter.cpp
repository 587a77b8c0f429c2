/*
 * Checks the BMP writers byte by byte and through a second decoder. Header fields, pixel bytes and
 * padding are compared with values worked out by hand for 1, 4 and 8 bits per pixel, and the two
 * fixed palettes are checked for order and content. The indexed formats are then written, decoded
 * by Qt and compared pixel by pixel, which would expose a mistake shared by the writer and the
 * hand-made byte lists. Test functions share no state, so they can run in any order.
 */
#include "drawing/bitmap/BmpWriter.h"

#include "drawing/bitmap/tests/BmpBytes.h"

#include <QImage>
#include <QTest>
#include <set>
#include <stdexcept>

using namespace kubrix::drawing;

namespace {

// The format is named outright, so Qt doesn't have to detect it. Bytes it can't read give a null
// image with size 0 x 0, which the size comparison in qtReadsIndexedPictures reports before any
// pixel is read.
QImage Decode(const std::vector<std::uint8_t>& bytes) {
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
}

// qRgb sets alpha to 255, which is also what QImage::pixel returns for an opaque picture, so the
// whole value can be compared.
QRgb ToQRgb(const TRgb& colour) {
    return qRgb(colour.R, colour.G, colour.B);
}

} // namespace

// Qt Test calls each private slot as a test and runs the slot with the suffix _data first to get
// its rows. Q_OBJECT in a .cpp file is why the generated .moc file is included at the end.
class BmpWriterTest : public QObject {
    Q_OBJECT

private slots:
    // Column names and types must match the QFETCH calls in headers(). The value rowBytes is
    // written out, not computed, so the padding rule is tested against independent numbers: 33
    // pixels at 1 bit need 33 bits, hence two 32-bit units or 8 bytes, and 459 bytes at 8 bits
    // round up to 460.
    void headers_data() {
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("rowBytes");

        QTest::newRow("1-bit, one pixel past a 32-bit row") << 1 << 33 << 3 << 2 << 8;
        QTest::newRow("1-bit, exactly 32 pixels") << 1 << 32 << 2 << 2 << 4;
        QTest::newRow("4-bit glyph") << 4 << 32 << 16 << 16 << 16;
        QTest::newRow("4-bit, odd width") << 4 << 9 << 2 << 16 << 8;
        QTest::newRow("8-bit start picture") << 8 << 459 << 345 << 236 << 460;
        QTest::newRow("8-bit, width divisible by 4") << 8 << 456 << 2 << 236 << 456;
    }

    void headers() {
        QFETCH(int, bitsPerPixel);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, colours);
        QFETCH(int, rowBytes);

        // Only sizes and header fields are compared here, so the images are passed on without
        // setting a pixel.
        const auto bytes = bitsPerPixel == 1   ? WriteBmp1(TBitmap(width, height))
                           : bitsPerPixel == 4 ? WriteBmp4(TIndexedImage(width, height))
                                               : WriteBmp8(TIndexedImage(width, height));
        // A 14-byte file header, a 40-byte info header and 4 bytes per palette entry precede the
        // pixels: 62 bytes for 2 colours, 118 for 16 and 998 for 236.
        const std::uint32_t offset = 14 + 40 + 4 * colours;
        const std::uint32_t imageSize = rowBytes * height;

        QCOMPARE(bytes.size(), std::size_t{offset + imageSize});
        QCOMPARE(bytes[0], std::uint8_t{'B'});
        QCOMPARE(bytes[1], std::uint8_t{'M'});
        QCOMPARE(Field32(bytes, 2), offset + imageSize);
        QCOMPARE(Field32(bytes, 6), 0u);
        QCOMPARE(Field32(bytes, 10), offset);
        QCOMPARE(Field32(bytes, 14), 40u);
        QCOMPARE(Field32(bytes, 18), std::uint32_t(width));
        // A positive height is how BMP marks rows stored bottom-up, the order the pixel tests
        // expect.
        QCOMPARE(Field32(bytes, 22), std::uint32_t(height));
        QCOMPARE(Field16(bytes, 26), 1u);
        QCOMPARE(Field16(bytes, 28), std::uint32_t(bitsPerPixel));
        QCOMPARE(Field32(bytes, 30), 0u);
        QCOMPARE(Field32(bytes, 34), imageSize);
        // The colour count has to be explicit for 8 bits, because a reader takes 0 to mean the
        // full 256 entries, while the palette holds 236.
        QCOMPARE(Field32(bytes, 46), std::uint32_t(colours));
        QCOMPARE(Field32(bytes, 50), 0u);
    }

    // Rows bottom-up, black is bit 0, the leftmost pixel is the top bit, padding bits are 0.
    void oneBitPixelBytes() {
        TBitmap bitmap(33, 3);
        bitmap.SetBlack(0, 0);
        bitmap.SetBlack(32, 0);
        // Pixel 9 is the second bit of byte 1, so that byte becomes 0xBF. Pixel 32 is alone in
        // byte 4 with seven padding bits: 0x80 when white, 0x00 when black.
        bitmap.SetBlack(9, 2);
        const auto bytes = WriteBmp1(bitmap);

        const std::vector<std::uint8_t> palette(bytes.begin() + 54, bytes.begin() + 62);
        QCOMPARE(palette, (std::vector<std::uint8_t>{0, 0, 0, 0, 255, 255, 255, 0}));
        const std::vector<std::uint8_t> rows(bytes.begin() + 62, bytes.end());
        QCOMPARE(rows, (std::vector<std::uint8_t>{
                           0xFF, 0xBF, 0xFF, 0xFF, 0x80, 0, 0, 0, // row 2
                           0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, // row 1
                           0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, // row 0
                       }));
    }

    void fourBitPixelBytes() {
        TIndexedImage image(3, 2);
        image.Set(0, 0, 0x1);
        image.Set(1, 0, 0x2);
        image.Set(2, 0, 0x3);
        // Pixel (1, 1) is left unset and must come out as index 0, which gives row 1 the bytes
        // 0xF0 0xC0.
        image.Set(0, 1, 0xF);
        image.Set(2, 1, 0xC);
        const auto bytes = WriteBmp4(image);

        // olive, palette index 3, stored blue, green, red, 0
        QCOMPARE(bytes[54 + 4 * 3], std::uint8_t{0});
        QCOMPARE(bytes[54 + 4 * 3 + 1], std::uint8_t{128});
        QCOMPARE(bytes[54 + 4 * 3 + 2], std::uint8_t{128});
        // Three pixels take 12 bits; the spare half byte and two more bytes are zero, filling the
        // row to 4 bytes. The left pixel sits in the high half: 1, 2, 3 become 0x12 0x30.
        const std::vector<std::uint8_t> rows(bytes.begin() + 118, bytes.end());
        QCOMPARE(rows, (std::vector<std::uint8_t>{0xF0, 0xC0, 0, 0, 0x12, 0x30, 0, 0}));
    }

    void standardPaletteOrder() {
        const auto& palette = StandardPalette();
        QCOMPARE(palette[std::size_t(TStandardColour::Olive)], (TRgb{128, 128, 0}));
        QCOMPARE(palette[std::size_t(TStandardColour::Navy)], (TRgb{0, 0, 128}));
        QCOMPARE(palette[std::size_t(TStandardColour::Grey)], (TRgb{128, 128, 128}));
        QCOMPARE(palette[std::size_t(TStandardColour::Silver)], (TRgb{192, 192, 192}));
        QCOMPARE(palette[std::size_t(TStandardColour::Blue)], (TRgb{0, 0, 255}));
        QCOMPARE(palette[std::size_t(TStandardColour::Fuchsia)], (TRgb{255, 0, 255}));
        QCOMPARE(palette[std::size_t(TStandardColour::White)], (TRgb{255, 255, 255}));
    }

    void cubePaletteHoldsEachColourOnce() {
        const auto& palette = CubePalette();
        std::set<std::tuple<int, int, int>> seen;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const TRgb& c = palette[i];
            QVERIFY2(seen.insert({c.R, c.G, c.B}).second, qPrintable(QString::number(i)));
            // Six levels per channel, 0 to 255 in steps of 51, give 6 * 6 * 6 = 216 colours. Since
            // no entry repeats, the first 216 must be the entire cube, and a later grey may not
            // fall on a multiple of 51.
            const bool cube = c.R % 51 == 0 && c.G % 51 == 0 && c.B % 51 == 0;
            QCOMPARE(cube, i < 216);
            if (i >= 216) {
                QVERIFY(c.R == c.G && c.G == c.B);
            }
        }
        QCOMPARE(palette[CubeIndex(0, 0, 0)], (TRgb{0, 0, 0}));
        QCOMPARE(palette[CubeIndex(5, 5, 5)], (TRgb{255, 255, 255}));
        // Three different levels show which argument of CubeIndex belongs to which channel; equal
        // levels couldn't.
        QCOMPARE(palette[CubeIndex(5, 1, 0)], (TRgb{255, 51, 0}));
        QCOMPARE(palette[216], (TRgb{10, 10, 10}));
        QCOMPARE(palette[235], (TRgb{245, 245, 245}));
    }

    // An independent decoder must see the palette colour of every pixel.
    void qtReadsIndexedPictures_data() {
        QTest::addColumn<int>("bitsPerPixel");
        QTest::newRow("4-bit") << 4;
        QTest::newRow("8-bit") << 8;
    }

    void qtReadsIndexedPictures() {
        QFETCH(int, bitsPerPixel);
        const int colours = bitsPerPixel == 4 ? 16 : 236;
        TIndexedImage image(7, 5);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                // The formula spreads the indices so that swapped axes or shifted rows show up as
                // wrong colours.
                image.Set(x, y, static_cast<std::uint8_t>((x * 37 + y * 11) % colours));
            }
        }
        // For 236 colours the formula never yields 235; pixel (6, 4) would get 266 % 236 = 30.
        // Setting it by hand covers the last palette entry.
        image.Set(6, 4, static_cast<std::uint8_t>(colours - 1));
        const QImage decoded = Decode(bitsPerPixel == 4 ? WriteBmp4(image) : WriteBmp8(image));

        QCOMPARE(decoded.size(), QSize(7, 5));
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const TRgb& expected = bitsPerPixel == 4 ? StandardPalette()[image.At(x, y)]
                                                         : CubePalette()[image.At(x, y)];
                QCOMPARE(decoded.pixel(x, y), ToQRgb(expected));
            }
        }
    }

    void rejectsWhatTheFormatCannotHold() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WriteBmp1(TBitmap(0, 5)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WriteBmp8(TIndexedImage(5, 0)));
        // 16 and 236 are the first values past the last palette index, 15 and 235. The sizes are
        // valid, so only the value can cause the exception.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WriteBmp4(TIndexedImage(2, 2, 16)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WriteBmp8(TIndexedImage(2, 2, 236)));
    }
};

QTEST_APPLESS_MAIN(BmpWriterTest)
#include "tst_bmpwriter.moc"
