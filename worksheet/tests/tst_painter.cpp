// The line types on paper: their widths, and the dashes of hidden lines in the proportions of
// ISO 128, starting and ending with a dash.
#include "worksheet/render/SheetPainter.h"

#include <QTest>

using namespace kubrix::worksheet;

class PainterTest : public QObject {
    Q_OBJECT

private slots:
    void lineTypes() {
        QCOMPARE(LineTypeOf(TInk::Visible).WidthMm, 0.5);
        QCOMPARE(LineTypeOf(TInk::Hidden).WidthMm, 0.25);
        QVERIFY(LineTypeOf(TInk::Hidden).Dashed);
        for (const TInk ink : {TInk::Visible, TInk::Frame, TInk::Axis, TInk::Grid}) {
            QVERIFY(!LineTypeOf(ink).Dashed);
            QVERIFY(ink == TInk::Visible || LineTypeOf(ink).WidthMm <= 0.25);
        }
        QVERIFY(LineTypeOf(TInk::Grid).Grey > 100);
    }

    void dashes_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("count");
        QTest::newRow("a stub too short for a gap") << 1.5 << 1;
        QTest::newRow("one cube edge of 3 mm: two dashes, not one") << 3.0 << 2;
        QTest::newRow("exactly two ISO dashes and a gap") << 6.75 << 2;
        QTest::newRow("a long edge") << 40.0 << 11;
    }

    // Dashes from end to end, all of one length, gaps of a quarter of that: ISO's 12 to 3 line
    // widths, stretched by no more than half a dash; on a long line 3 mm and 0.75 mm.
    void dashes() {
        QFETCH(double, length);
        QFETCH(int, count);
        const std::vector<std::pair<double, double>> dashes = Dashes(length);
        QCOMPARE(int(dashes.size()), count);
        QCOMPARE(dashes.front().first, 0.0);
        QVERIFY(qFuzzyCompare(dashes.back().second, length));
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            const double dash = dashes[i].second - dashes[i].first;
            QVERIFY(qFuzzyCompare(dash, dashes[0].second - dashes[0].first));
            if (i > 0) {
                const double gap = dashes[i].first - dashes[i - 1].second;
                QVERIFY2(qFuzzyCompare(dash / gap, 4.0), qPrintable(QString::number(dash / gap)));
            }
        }
        if (count > 2) {
            const double dash = dashes[0].second;
            QVERIFY2(dash > 2.5 && dash < 3.5, qPrintable(QString::number(dash)));
        }
    }
};

QTEST_GUILESS_MAIN(PainterTest)
#include "tst_painter.moc"
