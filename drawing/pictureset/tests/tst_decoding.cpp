// Qt's BMP decoder, a reader independent of the writers, sees every pixel as the writers mean it.
// Linked with Qt, so it stays out of the build without Qt; the writers' bytes are pinned there by
// test_bitmap_bmpwriter.
#include "drawing/bitmap/Bmp.h"
#include "drawing/pictureset/StartPicture.h"
#include "drawing/pictureset/tests/StartPictureBodies.h"

#include <QImage>
#include <QTest>

using namespace kubrix::drawing;

namespace {

// Data that cannot be decoded gives a null image of size 0x0, which the callers' size comparison
// catches before they read a pixel.
QImage Decode(const std::vector<std::uint8_t>& bytes) {
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
}

// qRgb sets alpha to 255, so the comparison also demands an opaque decoded pixel.
QRgb ToQRgb(const TRgb& colour) {
    return qRgb(colour.R, colour.G, colour.B);
}

} // namespace

// Defined in a .cpp file, the class needs the moc include at the end of the file for its
// meta-object code.
class DecodingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with indexedPictures by the _data suffix and runs the test once per
    // row.
    void indexedPictures_data() {
        QTest::addColumn<int>("bitsPerPixel");
        QTest::newRow("4-bit") << 4;
        QTest::newRow("8-bit") << 8;
    }

    // The odd width exercises row padding: seven pixels leave half a byte over at 4 bits and one
    // byte short of a multiple of four at 8 bits.
    void indexedPictures() {
        QFETCH(int, bitsPerPixel);
        const int colours = bitsPerPixel == 4 ? 16 : 236;
        TIndexedImage image(7, 5);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                // Neighbours differ, so shifted or swapped pixels show: at 4 bits the top row
                // reads 0, 5, 10, 15, 4, 9, 14.
                image.Set(x, y, static_cast<std::uint8_t>((x * 37 + y * 11) % colours));
            }
        }
        // Covers the highest index too; at 8 bits the pattern alone gets no further than 233 of
        // 235.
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

    void startPictures_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");

        // A row of 456 bytes needs no padding, one of 459 needs one byte, so both cases are
        // decoded.
        QTest::newRow("Kubrix1") << "KUBRIX 1" << 456;
        QTest::newRow("Kubrix2") << "KUBRIX 2" << 459;
        QTest::newRow("Kubrix3") << "KUBRIX 3" << 459;
    }

    void startPictures() {
        QFETCH(QString, title);
        QFETCH(int, width);

        const auto bytes = WriteBmp8(StartPicture(width, 345, title.toStdString(),
                                                  kubrix::drawing::testing::StartPictureBodies()));
        const QImage decoded = Decode(bytes);
        QCOMPARE(decoded.size(), QSize(width, 345));
        // Row 344 is the last of 345: the bottom-left pixel, which must stay white as the
        // transparent key.
        QCOMPARE(decoded.pixel(0, 344), qRgb(255, 255, 255));
    }
};

QTEST_APPLESS_MAIN(DecodingTest)
#include "tst_decoding.moc"
