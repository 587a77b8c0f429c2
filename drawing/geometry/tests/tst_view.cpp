#include "drawing/geometry/View.h"

#include "drawing/geometry/Raster.h"
#include "drawing/geometry/tests/GeometryTestSupport.h"

#include <QTest>

using namespace kubrix::drawing;
using kubrix::TViewKind;
using kubrix::drawing::testing::BodyFromText;
using kubrix::drawing::testing::Describe;
using kubrix::drawing::testing::LinesFromText;

Q_DECLARE_METATYPE(kubrix::TViewKind)

namespace {

const char* const kCube = "body cube\nlayer 1\n  ##\nend\n";
const char* const kTower = "body tower\nlayer 1\n  ##\nlayer 2\n  ##\nend\n";
const char* const kRamp = "body ramp\nlayer 1\n  UF\nend\n";
// A wall two cubes high with a low block behind it.
const char* const kWallAndBlock = "body wall\nlayer 1\n  ##\n  ##\nlayer 2\n  ..\n  ##\nend\n";
// A 2 x 2 slab with a column on its front right cell: every view shows which side is which.
const char* const kColumn =
    "body column\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  .. ..\n  .. ##\nend\n";
// A column on the front left cell: part of the slab's back edge lies behind it.
const char* const kLeftColumn =
    "body left\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  .. ..\n  ## ..\nend\n";

const char* const kUnitSquare = "V 0,0 1,0; V 1,0 1,1; V 1,1 0,1; V 0,1 0,0";

TViewSpec ViewSpecFor(TViewKind kind, int unitPx = 1, int dx = 0, int dy = 0) {
    return {kind, unitPx, dx, dy, 100, 100, 0, 0};
}

} // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    // Oblique rows use 2 pixels per unit and a depth offset of (1, 1): half a unit, up-right
    // (or up-left for dx = -1), so every vertex stays on whole numbers.
    void lineSets_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<TViewKind>("kind");
        QTest::addColumn<int>("unitPx");
        QTest::addColumn<int>("dx");
        QTest::addColumn<QString>("expected");

        QTest::newRow("cube Aufriss: back edges hide behind front ones, no dashes")
            << kCube << TViewKind::vkAufriss << 1 << 0 << kUnitSquare;
        QTest::newRow("cube Grundriss") << kCube << TViewKind::vkGrundriss << 1 << 0 << kUnitSquare;
        QTest::newRow("cube Kreuzriss") << kCube << TViewKind::vkKreuzriss << 1 << 0 << kUnitSquare;
        QTest::newRow("cube Frontalriss to the right: 9 visible, 3 hidden")
            << kCube << TViewKind::vkFrontalriss << 2 << 1
            << "V 0,1 2,1; V 2,1 2,3; V 2,3 0,3; V 0,3 0,1; V 1,0 3,0; V 3,0 3,2;"
               "V 0,1 1,0; V 2,1 3,0; V 2,3 3,2;"
               "H 1,2 1,0; H 1,2 3,2; H 0,3 1,2";
        QTest::newRow("cube Frontalriss to the left")
            << kCube << TViewKind::vkFrontalriss << 2 << -1
            << "V 1,1 3,1; V 3,1 3,3; V 3,3 1,3; V 1,3 1,1; V 0,0 2,0; V 0,2 0,0;"
               "V 1,1 0,0; V 3,1 2,0; V 1,3 0,2;"
               "H 2,2 2,0; H 0,2 2,2; H 3,3 2,2";
        QTest::newRow("tower Aufriss: no line along the shared face")
            << kTower << TViewKind::vkAufriss << 1 << 0
            << "V 0,0 1,0; V 1,0 1,2; V 1,2 0,2; V 0,2 0,0";
        QTest::newRow("tower Frontalriss: no line along the shared face")
            << kTower << TViewKind::vkFrontalriss << 2 << 1
            << "V 0,1 2,1; V 2,1 2,5; V 2,5 0,5; V 0,5 0,1; V 1,0 3,0; V 3,0 3,4;"
               "V 0,1 1,0; V 2,1 3,0; V 2,5 3,4;"
               "H 1,4 1,0; H 1,4 3,4; H 0,5 1,4";
        QTest::newRow("wall Aufriss: the block's top edge behind the wall is hidden")
            << kWallAndBlock << TViewKind::vkAufriss << 1 << 0
            << "V 0,0 1,0; V 1,0 1,2; V 1,2 0,2; V 0,2 0,0; H 0,1 1,1";
        QTest::newRow("wall Kreuzriss: a step, wall at the right")
            << kWallAndBlock << TViewKind::vkKreuzriss << 1 << 0
            << "V 0,1 0,2; V 0,2 2,2; V 2,2 2,0; V 2,0 1,0; V 1,0 1,1; V 1,1 0,1";
        QTest::newRow("ramp Aufriss") << kRamp << TViewKind::vkAufriss << 1 << 0 << kUnitSquare;
        QTest::newRow("ramp Grundriss") << kRamp << TViewKind::vkGrundriss << 1 << 0 << kUnitSquare;
        QTest::newRow("ramp Kreuzriss: rising to the back, at the left")
            << kRamp << TViewKind::vkKreuzriss << 1 << 0 << "V 0,1 1,1; V 0,0 0,1; V 0,0 1,1";
        QTest::newRow("ramp Frontalriss")
            << kRamp << TViewKind::vkFrontalriss << 2 << 1
            << "V 0,3 2,3; V 1,0 3,0; V 0,3 1,0; V 2,3 3,0; V 2,3 3,2; V 3,2 3,0;"
               "H 1,2 3,2; H 1,2 1,0; H 0,3 1,2";
        QTest::newRow("column Aufriss: column at the right, slab edge hidden behind it")
            << kColumn << TViewKind::vkAufriss << 1 << 0
            << "V 0,1 0,2; V 0,1 1,1; V 0,2 2,2; V 1,0 1,1; V 1,0 2,0; V 2,0 2,2; H 1,1 2,1";
        QTest::newRow("column Grundriss: column at the bottom right")
            << kColumn << TViewKind::vkGrundriss << 1 << 0
            << "V 0,0 2,0; V 0,0 0,2; V 0,2 2,2; V 2,0 2,2; V 1,1 1,2; V 1,1 2,1";
        QTest::newRow("column Kreuzriss: column at the right")
            << kColumn << TViewKind::vkKreuzriss << 1 << 0
            << "V 0,1 0,2; V 0,1 2,1; V 0,2 2,2; V 1,0 1,1; V 1,0 2,0; V 2,0 2,2";
        QTest::newRow("column Frontalriss: slab's back edge partly hidden")
            << kColumn << TViewKind::vkFrontalriss << 2 << 1
            << "V 0,4 0,6; V 0,4 2,4; V 0,4 3,1; V 0,6 4,6; V 2,2 2,4; V 2,2 4,2; V 3,1 5,1;"
               "V 4,2 4,6; V 4,2 5,1; V 4,6 6,4; V 5,1 5,3; V 5,2 6,2; V 5,3 6,2; V 6,2 6,4;"
               "H 0,6 3,3; H 2,4 6,4; H 3,1 3,3; H 3,3 5,3; H 4,2 5,2";
        QTest::newRow("left column Aufriss: back edge hidden only behind the column")
            << kLeftColumn << TViewKind::vkAufriss << 1 << 0
            << "V 0,0 1,0; V 0,0 0,2; V 1,0 1,1; V 1,1 2,1; V 2,1 2,2; V 0,2 2,2; H 0,1 1,1";
    }

    void lineSets() {
        QFETCH(QString, body);
        QFETCH(TViewKind, kind);
        QFETCH(int, unitPx);
        QFETCH(int, dx);
        QFETCH(QString, expected);

        const auto lines =
            ViewLines(BodyFromText(body.toStdString()),
                      ViewSpecFor(kind, unitPx, dx, kind == TViewKind::vkFrontalriss ? 1 : 0));
        const auto wanted = LinesFromText(expected);
        QVERIFY2(lines == wanted,
                 qPrintable("got:\n  " + Describe(lines) + "\nwanted:\n  " + Describe(wanted)));
    }

    void drawingSizes_data() {
        QTest::addColumn<TViewKind>("kind");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        // A 5 x 3 x 8 box at 19 pixels per unit, oblique offset (9, 7) or (-9, 7).
        QTest::newRow("Aufriss") << TViewKind::vkAufriss << 0 << 5 * 19 + 1 << 8 * 19 + 1;
        QTest::newRow("Grundriss") << TViewKind::vkGrundriss << 0 << 5 * 19 + 1 << 3 * 19 + 1;
        QTest::newRow("Kreuzriss") << TViewKind::vkKreuzriss << 0 << 3 * 19 + 1 << 8 * 19 + 1;
        QTest::newRow("Frontalriss right")
            << TViewKind::vkFrontalriss << 9 << 5 * 19 + 3 * 9 + 1 << 8 * 19 + 3 * 7 + 1;
        QTest::newRow("Frontalriss left")
            << TViewKind::vkFrontalriss << -9 << 5 * 19 + 3 * 9 + 1 << 8 * 19 + 3 * 7 + 1;
    }

    void drawingSizes() {
        QFETCH(TViewKind, kind);
        QFETCH(int, dx);
        QFETCH(int, width);
        QFETCH(int, height);

        TBody body = MakeBody("box", 6, 4, 8);
        for (int z = 0; z < 8; ++z) {
            for (int y = 1; y < 4; ++y) { // the empty front row and right column do not count
                for (int x = 0; x < 5; ++x) {
                    body.Set(x, y, z, TCell::Cube);
                }
            }
        }
        TViewSpec viewSpec = ViewSpecFor(kind, 19, dx, 7);
        QCOMPARE(DrawingSize(body, viewSpec), (TPixelSize{width, height}));
        viewSpec.Width = width;
        viewSpec.Height = height;
        const TBitmap bitmap = RenderView(body, viewSpec);
        bool left = false, right = false, top = false, bottom = false;
        for (int y = 0; y < height; ++y) {
            left = left || bitmap.IsBlack(0, y);
            right = right || bitmap.IsBlack(width - 1, y);
        }
        for (int x = 0; x < width; ++x) {
            top = top || bitmap.IsBlack(x, 0);
            bottom = bottom || bitmap.IsBlack(x, height - 1);
        }
        QVERIFY(left && right && top && bottom);
    }

    // Grid line u lies on pixel origin + u * UnitPx; the picture size is free.
    void gridLinesLandOnWholePixels() {
        const TBody body = BodyFromText(kColumn);
        const TViewSpec viewSpec{TViewKind::vkGrundriss, 10, 0, 0, 40, 30, 5, 3};
        const TBitmap bitmap = RenderView(body, viewSpec);
        for (int x = 5; x <= 25; ++x) {
            QVERIFY(bitmap.IsBlack(x, 3));
            QVERIFY(bitmap.IsBlack(x, 23));
        }
        // The column's inner edges: x from 15 to 25 at y = 13, and x = 15 from y = 13 to 23.
        for (int i = 0; i <= 10; ++i) {
            QVERIFY(bitmap.IsBlack(15 + i, 13));
            QVERIFY(bitmap.IsBlack(15, 13 + i));
        }
        QVERIFY(!bitmap.IsBlack(10, 13));
        QVERIFY(!bitmap.IsBlack(4, 3));
        QVERIFY(!bitmap.IsBlack(26, 3));
        QVERIFY(!bitmap.IsBlack(5, 24));
    }

    void hiddenLinesAreDashed() {
        const TViewSpec viewSpec{TViewKind::vkAufriss, 14, 0, 0, 30, 30, 0, 0};
        const TBitmap bitmap = RenderView(BodyFromText(kWallAndBlock), viewSpec);
        // Hidden edge at y = 14 from x = 0 to 14; the ends lie on the visible outline.
        QString row;
        for (int x = 0; x <= 14; ++x) {
            row += bitmap.IsBlack(x, 14) ? '#' : '.';
        }
        QCOMPARE(row, QString("####...####...#"));
    }

    void drawingThatDoesNotFitNamesTheBody() {
        const TBody body = BodyFromText(kTower);
        try {
            RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 20, 0, 0});
            QFAIL("no error");
        } catch (const TViewError& e) {
            QVERIFY2(QString(e.what()).contains("body tower"), e.what());
        }
        QVERIFY_THROWS_EXCEPTION(TViewError,
                                 RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 21, 1, 0}));
        QVERIFY_THROWS_EXCEPTION(TViewError,
                                 RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 21, 0, -1}));
        QCOMPARE(RenderView(body, {TViewKind::vkAufriss, 10, 0, 0, 11, 21, 0, 0}).Width(), 11);
    }
};

QTEST_APPLESS_MAIN(ViewTest)
#include "tst_view.moc"
