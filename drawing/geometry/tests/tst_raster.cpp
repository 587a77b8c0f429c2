#include "drawing/geometry/Raster.h"

#include "drawing/geometry/tests/GeometryTestSupport.h"

#include <QTest>
#include <algorithm>

using namespace kubrix::drawing;
using kubrix::drawing::testing::Describe;
using kubrix::drawing::testing::LinesFromText;

namespace {

QString Pixels(const TBitmap& bitmap) {
    QString text;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            text += bitmap.IsBlack(x, y) ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

TBitmap Drawn(const std::vector<TLine2>& lines, int size = 24) {
    TBitmap bitmap(size, size);
    DrawLines(bitmap, lines);
    return bitmap;
}

} // namespace

class RasterTest : public QObject {
    Q_OBJECT

private slots:
    void merge_data() {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("merged");

        QTest::newRow("touching pieces join, either direction") << "V 0,0 1,0; V 2,0 1,0"
                                                                << "V 0,0 2,0";
        QTest::newRow("overlapping pieces join") << "V 0,0 3,3; V 1,1 4,4"
                                                 << "V 0,0 4,4";
        QTest::newRow("a gap keeps pieces apart") << "V 0,0 1,0; V 2,0 3,0"
                                                  << "V 0,0 1,0; V 2,0 3,0";
        QTest::newRow("parallel lines stay apart") << "V 0,0 2,1; V 0,1 2,2"
                                                   << "V 0,0 2,1; V 0,1 2,2";
        QTest::newRow("zero length dropped") << "V 1,1 1,1; H 2,2 2,2"
                                             << "";
        QTest::newRow("visible cuts hidden")
            << "H 0,0 6,0; V 2,0 3,0; V 4,0 5,0"
            << "V 2,0 3,0; V 4,0 5,0; H 0,0 2,0; H 3,0 4,0; H 5,0 6,0";
        QTest::newRow("hidden fully covered vanishes") << "H 1,0 2,0; V 0,0 3,0"
                                                       << "V 0,0 3,0";
        QTest::newRow("rational ends") << "H 0,0 1/2,1/4; H 1/2,1/4 2,1"
                                       << "H 0,0 2,1";
        QTest::newRow("vertical runs point down") << "V 0,5 0,2"
                                                  << "V 0,2 0,5";
    }

    void merge() {
        QFETCH(QString, pieces);
        QFETCH(QString, merged);

        const auto result = LinesFromText(pieces);
        auto wanted = kubrix::drawing::testing::RawLines(merged);
        std::sort(wanted.begin(), wanted.end());
        QVERIFY2(result == wanted, qPrintable(Describe(result)));
    }

    void roundsHalfUp_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("pixel");

        QTest::newRow("integer") << "3" << 3;
        QTest::newRow("below half") << "7/3" << 2;
        QTest::newRow("half") << "5/2" << 3;
        QTest::newRow("negative half") << "-5/2" << -2;
        QTest::newRow("above half") << "8/3" << 3;
    }

    void roundsHalfUp() {
        QFETCH(QString, value);
        QFETCH(int, pixel);

        const TRational r = kubrix::drawing::testing::ParseNumber(value);
        QCOMPARE(RoundToPixel({r, r}), (TPixel{pixel, pixel}));
    }

    // Bresenham has exact ties; stepping always from the smaller end makes a line's pixels
    // independent of the direction it was given in.
    void lineIgnoresDirection_data() {
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");

        QTest::newRow("tie in x-major") << 0 << 0 << 4 << 1;
        QTest::newRow("tie in y-major") << 3 << 0 << 0 << 6;
        QTest::newRow("steep falling") << 1 << 9 << 4 << 0;
        QTest::newRow("diagonal") << 0 << 0 << 7 << 7;
    }

    void lineIgnoresDirection() {
        QFETCH(int, x0);
        QFETCH(int, y0);
        QFETCH(int, x1);
        QFETCH(int, y1);

        for (TLineStyle style : {TLineStyle::Visible, TLineStyle::Hidden}) {
            TBitmap forward(12, 12);
            TBitmap backward(12, 12);
            DrawLine(forward, {x0, y0}, {x1, y1}, style);
            DrawLine(backward, {x1, y1}, {x0, y0}, style);
            QCOMPARE(Pixels(forward), Pixels(backward));
        }
        TBitmap solid(12, 12);
        DrawLine(solid, {x0, y0}, {x1, y1}, TLineStyle::Visible);
        QVERIFY(solid.IsBlack(x0, y0) && solid.IsBlack(x1, y1));
    }

    void lineIsConnectedAndThin() {
        TBitmap bitmap(12, 12);
        DrawLine(bitmap, {1, 2}, {10, 6}, TLineStyle::Visible);
        int count = 0;
        for (int x = 0; x < 12; ++x) {
            int inColumn = 0;
            for (int y = 0; y < 12; ++y) {
                inColumn += bitmap.IsBlack(x, y);
            }
            QCOMPARE(inColumn, x >= 1 && x <= 10 ? 1 : 0);
            count += inColumn;
        }
        QCOMPARE(count, 10);
        QVERIFY(bitmap.IsBlack(1, 2));
        QVERIFY(bitmap.IsBlack(10, 6));
    }

    void dashPhaseStartsAtTheRunsCanonicalEnd() {
        TBitmap bitmap(1, 16);
        DrawLine(bitmap, {0, 15}, {0, 0}, TLineStyle::Hidden);
        QCOMPARE(Pixels(bitmap).remove('\n'), QString("####...####...##"));
    }

    // The same drawn set, offered in pieces, reversed and shuffled, gives the same pixels: with
    // dashes anchored per merged run, not per input piece.
    void equalLineSetsGiveEqualPixels() {
        const auto whole = LinesFromText("H 0,3 20,13; V 2,20 2,1; H 5,0 5,22; V 0,0 22,0");
        const auto pieces = LinesFromText("H 20,13 6,6; H 0,3 6,6; H 4,5 10,8;"
                                          "V 2,1 2,9; V 2,20 2,9;"
                                          "H 5,22 5,11; H 5,0 5,12; V 22,0 11,0; V 0,0 11,0");
        QCOMPARE(pieces, whole);
        QCOMPARE(Pixels(Drawn(pieces)), Pixels(Drawn(whole)));
        auto reversed = whole;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(Pixels(Drawn(reversed)), Pixels(Drawn(whole)));
    }

    void visibleDrawnOverHidden() {
        // Hidden run crossing a visible one: the crossing pixel is black even in a dash gap.
        const auto lines = LinesFromText("H 0,2 10,2; V 5,0 5,4");
        const TBitmap bitmap = Drawn(lines, 12);
        QVERIFY(bitmap.IsBlack(5, 2));
        QVERIFY(!bitmap.IsBlack(4, 2));
        QVERIFY(bitmap.IsBlack(3, 2));
    }
};

QTEST_APPLESS_MAIN(RasterTest)
#include "tst_raster.moc"
