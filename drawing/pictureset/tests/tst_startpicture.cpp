#include "drawing/bitmap/BmpWriter.h"
#include "drawing/pictureset/StartPicture.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <utility>

using namespace kubrix::drawing;

namespace {

const std::uint8_t kWhite = CubeIndex(5, 5, 5);
const std::uint8_t kBlack = CubeIndex(0, 0, 0);

// Whole cubes at the given cells, on a grid just large enough.
TBody Cubes(std::initializer_list<std::array<int, 3>> cells) {
    std::array<int, 3> size{0, 0, 0};
    for (const std::array<int, 3>& cell : cells) {
        for (int axis = 0; axis < 3; ++axis) {
            size[axis] = std::max(size[axis], cell[axis] + 1);
        }
    }
    TBody body = MakeBody("cubes", size[0], size[1], size[2]);
    for (const std::array<int, 3>& cell : cells) {
        body.Set(cell[0], cell[1], cell[2], TCell::Cube);
    }
    return body;
}

const std::vector<TBody> kBodies = {
    Cubes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}}),
    Cubes({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}}), Cubes({{5, 5, 5}}), // anywhere on the grid
};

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

struct TPaintedBox {
    int Left;
    int Top;
    int Right;  // exclusive
    int Bottom; // exclusive
};

// The smallest rectangle holding every pixel that is not white.
TPaintedBox PaintedBox(const TIndexedImage& image) {
    TPaintedBox box{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) != kWhite) {
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
            }
        }
    }
    return box;
}

} // namespace

class StartPictureTest : public QObject {
    Q_OBJECT

private slots:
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
        QVERIFY2(colours.size() >= 3 * 3 + 2, "shaded cubes in several colours expected");

        const auto bytes = WriteBmp8(picture);
        const QImage decoded = QImage::fromData(bytes.data(), int(bytes.size()), "BMP");
        QCOMPARE(decoded.size(), QSize(width, 345));
        QCOMPARE(decoded.pixel(0, 344), qRgb(255, 255, 255));
    }

    void titlesDiffer() {
        QVERIFY(StartPicture(459, 345, "KUBRIX 2", kBodies) !=
                StartPicture(459, 345, "KUBRIX 3", kBodies));
    }

    // The title sits above the bodies: without bodies the lower part stays empty.
    void bodiesBelowTheTitle() {
        const TIndexedImage titleOnly = StartPicture(456, 345, "KUBRIX 1", {});
        const TIndexedImage withBodies = StartPicture(456, 345, "KUBRIX 1", kBodies);
        QVERIFY(!AllWhite(titleOnly, 0, 100));
        QVERIFY(AllWhite(titleOnly, 120, 345));
        QVERIFY(!AllWhite(withBodies, 120, 345));
    }

    // Painter's order must come from the cells' places: painted in another order, a farther
    // cube's outline or face would show through a nearer one.
    void nearerCubesCoverFartherOnes() {
        const TCubeShades shades{1, 2, 3};
        const int unit = 8; // one unit of depth: 4 pixels to the right and up
        const TPixel origin{2, 30};
        TIndexedImage image(40, 40, kWhite);
        // A cube with one behind it, one at its right and one on top.
        PaintCubes(image, Cubes({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}), unit, origin,
                   shades);
        for (const auto& [cellX, cellZ] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
            const int left = origin.X + cellX * unit;
            const int bottom = origin.Y - cellZ * unit;
            for (int y = bottom - unit + 1; y < bottom; ++y) {
                for (int x = left + 1; x < left + unit; ++x) {
                    QCOMPARE(image.At(x, y), shades.Front);
                }
            }
        }
        QCOMPARE(image.At(origin.X + 6, origin.Y - 18), shades.Top);  // the upper cube's top
        QCOMPARE(image.At(origin.X + 18, origin.Y - 6), shades.Side); // the right cube's side
    }

    // Each size of an icon is drawn for itself: a fixed cube size would leave the large icons
    // nearly empty or not fit the small ones.
    void programIcons_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d px", size) << size;
        }
    }

    void programIcons() {
        QFETCH(int, size);

        std::vector<TIndexedImage> icons;
        for (const char mark : {'1', '2', '3', 'A'}) {
            const TIndexedImage icon = ProgramIcon(size, mark);
            QCOMPARE(icon.Width(), size);
            QCOMPARE(icon.Height(), size);
            const TPaintedBox box = PaintedBox(icon);
            QVERIFY2((box.Bottom - box.Top) * 4 >= size * 3,
                     "the mark fills at least three quarters of the icon's height");
            QVERIFY2(std::abs(box.Left - (size - box.Right)) <= 1 &&
                         std::abs(box.Top - (size - box.Bottom)) <= 1,
                     "the mark is centred");

            std::set<std::uint8_t> colours;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    colours.insert(icon.At(x, y));
                }
            }
            colours.erase(kWhite);
            if (size >= 24) {
                QVERIFY2(colours.contains(kBlack) && colours.size() >= 4,
                         "outlined cubes in three shades expected");
            } else {
                QVERIFY2(colours.size() >= 2, "a flat silhouette shows no cubes");
            }
            for (const TIndexedImage& other : icons) {
                QVERIFY2(icon != other, "every program has an icon of its own");
            }
            icons.push_back(icon);
        }
    }

    void rejectsWhatCannotBeDrawn() {
        const std::vector<TBody> emptyBody = {MakeBody("empty", 2, 2, 2)};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(456, 345, "KUBRIQ", {}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 StartPicture(456, 345, "KUBRIX 1", emptyBody));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(60, 345, "KUBRIX 1", {}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(-1, 345, "KUBRIX 1", {}));
        const std::vector<TBody> tower = {Cubes({{0, 0, 0}, {0, 0, 200}})};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StartPicture(456, 345, "KUBRIX 1", tower));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProgramIcon(32, '0'));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProgramIcon(32, '4'));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProgramIcon(32, 'K')); // a letter, no icon
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ProgramIcon(8, '2'));
    }
};

QTEST_APPLESS_MAIN(StartPictureTest)
#include "tst_startpicture.moc"
