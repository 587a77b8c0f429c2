/*
 * Draws start pictures and checks them through their pixels, their equality and their BMP form.
 * The program titles run as data rows through drawing, colour counting, writing and decoding. The
 * remaining slots compare pairs of pictures that differ in one respect, title, bodies or cell
 * order, or expect an exception. The white and black indices and the three sample bodies are
 * shared constants, so no slot depends on another.
 */
#include "drawing/bitmap/StartPicture.h"

#include "drawing/bitmap/BmpWriter.h"

#include <QImage>
#include <QTest>
#include <set>
#include <stdexcept>

using namespace kubrix::drawing;

namespace {

const std::uint8_t kWhite = CubeIndex(5, 5, 5);
const std::uint8_t kBlack = CubeIndex(0, 0, 0);

const std::vector<TCellBody> kBodies = {
    {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}},
    {{5, 5, 5}}, // anywhere on the grid
};

// Covers the full width of rows top to bottom - 1; an empty range counts as white.
bool AllWhite(const TIndexedImage& image, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) != kWhite) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class StartPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with programPictures by the _data suffix and runs that slot once for each
    // row. A width of 459 is no multiple of 4, so its 8-bit rows need a padding byte; 456 needs
    // none.
    void programPictures_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");

        QTest::newRow("Kubrix1") << "KUBRIX 1" << 456;
        QTest::newRow("Kubrix2") << "KUBRIX 2" << 459;
        QTest::newRow("Kubrix3") << "KUBRIX 3" << 459;
    }

    void programPictures() {
        QFETCH(QString, title);
        QFETCH(int, width);

        const TIndexedImage picture = StartPicture(width, 345, title.toStdString(), kBodies);
        QCOMPARE(picture.Width(), width);
        QCOMPARE(picture.Height(), 345);
        QCOMPARE(picture.At(0, 344), kWhite);

        std::set<std::uint8_t> colours;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                colours.insert(picture.At(x, y));
            }
        }
        QVERIFY(colours.contains(kBlack));
        // At least 11 different indices; white and black are already proven present, which leaves
        // nine or more for the cubes.
        QVERIFY2(colours.size() >= 3 * 3 + 2, "shaded cubes in several colours expected");

        const auto bytes = WriteBmp8(picture);
        // Qt's own decoder reads the file back, so the writer is not judged by this project's
        // code. qRgb is opaque, so the alpha has to match too.
        const QImage decoded = QImage::fromData(bytes.data(), int(bytes.size()), "BMP");
        QCOMPARE(decoded.size(), QSize(width, 345));
        QCOMPARE(decoded.pixel(0, 344), qRgb(255, 255, 255));
    }

    void titlesDiffer() {
        // Both have the same size, so the difference must come from the title.
        QVERIFY(StartPicture(459, 345, "KUBRIX 2", kBodies) !=
                StartPicture(459, 345, "KUBRIX 3", kBodies));
    }

    // The title sits above the bodies: without bodies the lower part stays empty.
    void bodiesBelowTheTitle() {
        // An empty list of bodies is allowed, unlike a body without cells. Rows 100 to 119 are
        // left unchecked between the two areas.
        const TIndexedImage titleOnly = StartPicture(456, 345, "KUBRIX 1", {});
        const TIndexedImage withBodies = StartPicture(456, 345, "KUBRIX 1", kBodies);
        QVERIFY(!AllWhite(titleOnly, 0, 100));
        QVERIFY(AllWhite(titleOnly, 120, 345));
        QVERIFY(!AllWhite(withBodies, 120, 345));
    }

    // Painter's order must come from the cells, not from the order they are listed in.
    void cellOrderDoesNotMatter() {
        const std::vector<TCellBody> forward = {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
        const std::vector<TCellBody> backward = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}};
        QVERIFY(StartPicture(456, 345, "KUBRIX 1", forward) ==
                StartPicture(456, 345, "KUBRIX 1", backward));
    }

    void rejectsWhatCannotBeDrawn() {
        const std::vector<TCellBody> emptyBody = {{}};
        // One broken rule per call: a letter outside the set, a body without cells, too narrow for
        // the title, a negative width, and a body too tall.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(456, 345, "KUBRIQ", {}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 StartPicture(456, 345, "KUBRIX 1", emptyBody));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(60, 345, "KUBRIX 1", {}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(-1, 345, "KUBRIX 1", {}));
        // Only two cells, but they span 201 levels: the extent has to be checked, not the number
        // of cells.
        const std::vector<TCellBody> tower = {{{0, 0, 0}, {0, 0, 200}}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(456, 345, "KUBRIX 1", tower));
    }
};

QTEST_APPLESS_MAIN(StartPictureTest)
#include "StartPictureTest.moc"
