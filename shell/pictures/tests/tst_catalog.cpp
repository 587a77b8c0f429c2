/*
 * Checks the picture catalogue and the colour keying on bitmaps that the tests draw and encode as
 * BMP themselves, so sizes and pixels are known beforehand. A list of entries goes into a
 * TPictureCatalog, a reference built from two names is looked up, and the resulting image is
 * compared with what was encoded. Entries carry plain pointers and lengths, so each test keeps its
 * byte vectors alive for as long as it uses the catalogue.
 */
#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/bitmap/Bmp.h"
#include "shell/pictures/PictureCatalog.h"
#include "shell/pictures/TransparentKey.h"

#include <QTest>
#include <stdexcept>

using namespace kubrix;
using namespace kubrix::drawing;

namespace {

// A picture's reference from the names a test spells.
kubrix::TPictureRef Ref(const QString& window, const QString& name) {
    return {window.toStdString(), name.toStdString()};
}

// Pictures told apart by their size: the catalogue must hand out the one listed under the name.
TBitmap Blank(int width, int height) {
    return TBitmap(width, height);
}

// Entries points into the three byte vectors, so they must stay declared before it: members are
// initialised in declaration order. A copy of the fixture would still point into the original's
// vectors.
struct TFixture {
    std::vector<std::uint8_t> Given = WriteBmp1(Blank(5, 3));
    std::vector<std::uint8_t> Candidate = WriteBmp1(Blank(7, 4));
    std::vector<std::uint8_t> Store = WriteBmp1(Blank(9, 2));
    // Three sizes tell the pictures apart. Given is listed twice on purpose, under two windows and
    // two names, for the tests of shared bytes.
    std::vector<TPictureEntry> Entries{
        {"TKX2FL", "BL01", Given.data(), Given.size()},
        {"TKX2GL", "BL01", Candidate.data(), Candidate.size()},
        {"TKX2GL", "BR01A", Given.data(), Given.size()},
        {"TfrmBilder", "ImgGrS25", Store.data(), Store.size()},
    };
};

} // namespace

class PictureCatalogTest : public QObject {
    Q_OBJECT

private slots:
    void find_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        // A default QSize is -1 by -1, which isEmpty() reports as empty, so the rows without a
        // picture can leave the size out.
        QTest::addColumn<QSize>("size"); // empty: no picture

        QTest::newRow("given view") << "TKX2FL"
                                    << "BL01" << QSize(5, 3);
        QTest::newRow("same name in another window") << "TKX2GL"
                                                     << "BL01" << QSize(7, 4);
        QTest::newRow("shared bytes under a second name") << "TKX2GL"
                                                          << "BR01A" << QSize(5, 3);
        QTest::newRow("capital I as listed") << "TfrmBilder"
                                             << "ImgGrS25" << QSize(9, 2);
        // Together with the row above and the one below, this pins the lookup as case-sensitive in
        // both parts of the reference.
        QTest::newRow("name case differs") << "TfrmBilder"
                                           << "imgGrS25" << QSize();
        QTest::newRow("window case differs") << "tkx2fl"
                                             << "BL01" << QSize();
        QTest::newRow("name of another window") << "TKX2FL"
                                                << "BR01A" << QSize();
        QTest::newRow("prefix of a name") << "TKX2FL"
                                          << "BL0" << QSize();
        QTest::newRow("unknown window") << "TKX3FL"
                                        << "BL01" << QSize();
        // Joined without a separator, both this pair and the listed TKX2FL, BL01 read TKX2FLBL01.
        // A lookup keyed on the joined text would wrongly find a picture here.
        QTest::newRow("window and name run together") << "TKX2F"
                                                      << "LBL01" << QSize();
        QTest::newRow("empty") << ""
                               << "" << QSize();
    }

    void find() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QSize, size);

        const TFixture fixture;
        const TPictureCatalog catalog(fixture.Entries);
        const QImage* picture = catalog.Find(Ref(window, name));
        if (size.isEmpty()) {
            QVERIFY(picture == nullptr);
        } else {
            QVERIFY(picture != nullptr);
            QCOMPARE(picture->size(), size);
        }
    }

    void identicalBytesDecodeOnce() {
        const TFixture fixture;
        const TPictureCatalog catalog(fixture.Entries);
        // Equal addresses, not merely equal pixels, show that both references share one decoded
        // buffer: the two entries have the same data pointer and length.
        QCOMPARE(catalog.Find(Ref("TKX2FL", "BL01"))->constBits(),
                 catalog.Find(Ref("TKX2GL", "BR01A"))->constBits());
    }

    // Proves the 1-bit writer against Qt's reader: the black pixels land where they were set,
    // across a 32-pixel row boundary and in an asymmetric pattern that catches flips.
    void qtReadsOneBitPictures() {
        TBitmap bitmap(35, 4);
        // BMP rows are padded to four bytes, so 35 pixels at one bit each take eight. (31, 0) is
        // the last bit of a row's first four bytes and (32, 1) the first bit of the next four.
        const QList<QPoint> black{{0, 0}, {31, 0}, {32, 1}, {34, 3}, {3, 2}};
        for (const QPoint& p : black) {
            bitmap.SetBlack(p.x(), p.y());
        }
        const auto bytes = WriteBmp1(bitmap);
        const TPictureCatalog catalog(
            std::vector<TPictureEntry>{{"TfrmKX1Fr", "Rahmen2", bytes.data(), bytes.size()}});

        const QImage* picture = catalog.Find(Ref("TfrmKX1Fr", "Rahmen2"));
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), QSize(35, 4));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 35; ++x) {
                const QRgb expected =
                    black.contains(QPoint(x, y)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                QCOMPARE(picture->pixel(x, y), expected);
            }
        }
    }

    // At another device ratio a picture is drawn again from its lines, in its file's colours:
    // black lines stay black on white, though Qt's reader lists a 1-bit palette white first.
    void drawsAgainInTheFilesColours() {
        TBitmap bitmap(6, 5);
        // The line is both set in the bitmap and kept as a drawing; the entry below carries the
        // two forms, pixels for ratio 1 and lines for the others.
        bitmap.DrawLine({1, 1}, {4, 1}, TLineStyle::Visible);
        const auto bytes = WriteBmp1(bitmap);
        const std::vector<std::int16_t> drawing = EncodeDrawing(bitmap.Drawing());
        const TPictureCatalog catalog(std::vector<TPictureEntry>{
            {"TKX2GL", "Leer", bytes.data(), bytes.size(), drawing.data(), drawing.size()}});

        const QList<QRgb> palette = catalog.Palette(Ref("TKX2GL", "Leer"));
        QCOMPARE(palette, (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        const QImage twice = catalog.ImageFor(Ref("TKX2GL", "Leer"), 2.0);
        QCOMPARE(twice.size(), QSize(12, 10));
        QCOMPARE(twice.pixel(0, 0), qRgb(255, 255, 255));
        // At ratio 2 the pixels 1 to 4 of row 1 become columns 2 to 9 of rows 2 and 3. These
        // points are opposite corners of that bar, and (10, 2) below lies just past its end.
        for (const QPoint p : {QPoint(2, 2), QPoint(9, 3)}) {
            QCOMPARE(twice.pixel(p), qRgb(0, 0, 0));
        }
        QCOMPARE(twice.pixel(10, 2), qRgb(255, 255, 255));
        // A reference that is not listed gives an empty palette instead of an exception.
        QVERIFY(catalog.Palette(Ref("TKX2GL", "BL01")).isEmpty());
    }

    void rejectsBrokenEntries() {
        const TFixture fixture;
        const unsigned char junk[] = {'B', 'M', 1, 2, 3};
        // Found out when the picture is first asked for: the catalogue reads no picture before.
        const TPictureCatalog unreadable(
            std::vector<TPictureEntry>{{"TKX2FL", "BL01", junk, sizeof junk}});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, unreadable.Find(Ref("TKX2FL", "BL01")));

        // Headers that fit but pixels that do not: found out when the picture is first shown.
        std::vector<std::uint8_t> truncated = WriteBmp1(TBitmap(100, 100));
        // The two headers and a two-colour palette take 14 + 40 + 8 = 62 bytes, so the cut leaves
        // no pixel data at all.
        truncated.resize(62);
        // Bytes 2 and 3 are the low half of the little-endian file size. They are set to the new
        // length so that the header agrees with the data and only the pixels are lacking.
        truncated[2] = 62;
        truncated[3] = 0;
        const TPictureCatalog catalog(
            std::vector<TPictureEntry>{{"TKX2FL", "BL01", truncated.data(), truncated.size()}});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, catalog.Find(Ref("TKX2FL", "BL01")));

        std::vector<TPictureEntry> twice = fixture.Entries;
        // Repeats a listed reference with other bytes. Unlike unreadable pictures, a duplicate is
        // refused by the constructor, before anything is looked up.
        twice.push_back({"TKX2GL", "BL01", fixture.Store.data(), fixture.Store.size()});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TPictureCatalog{twice});
    }

    // Glyphs are drawn over the button face: the olive key must vanish, the arrow must not.
    void transparentKeyFromBottomLeft() {
        const auto bytes = WriteBmp4(LeftArrowGlyph());
        const QImage glyph = QImage::fromData(bytes.data(), int(bytes.size()), "BMP");
        const QImage keyed = WithTransparentKey(glyph);

        QCOMPARE(keyed.size(), QSize(32, 16));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The expected alpha comes from the unkeyed glyph, so the loop checks both
                // directions: an olive pixel left opaque fails, and so does an arrow pixel made
                // transparent.
                const bool olive = glyph.pixel(x, y) == qRgb(128, 128, 0);
                QCOMPARE(qAlpha(keyed.pixel(x, y)), olive ? 0 : 255);
                if (!olive) {
                    QCOMPARE(keyed.pixel(x, y), glyph.pixel(x, y));
                }
            }
        }
        QVERIFY(WithTransparentKey(QImage()).isNull());
    }
};

// QImage works without a GUI application, so the tests need no display. The moc include after this
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(PictureCatalogTest)
#include "tst_catalog.moc"
