/*
 * Renders a gauge off screen at fixed values and compares pixels: the bar's height and position,
 * the border, and the text's colour on either side of the bar's top. The expected numbers rest on
 * the size set in Render, 45 x 256 with a border one pixel wide, which leaves 43 x 254 inside.
 */
#include "shell/windows/DesignLook.h"
#include "shell/windows/Gauge.h"

#include <QImage>
#include <QTest>

using kubrix::TGauge;

namespace {

// grab() paints the widget into a pixmap without showing a window. The conversion gives the
// helpers one pixel format to compare colours in.
QImage Render(int value) {
    TGauge gauge(kubrix::kNavy, QStringLiteral("Richtig"));
    gauge.resize(45, 256);
    gauge.SetValue(value);
    return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Rows of the inner area (1..254) whose pixel at x is exactly the colour.
QList<int> RowsOf(const QImage& image, int x, const QColor& color) {
    QList<int> rows;
    for (int y = 1; y < image.height() - 1; ++y) {
        if (image.pixelColor(x, y) == color) {
            rows << y;
        }
    }
    return rows;
}

int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestGauge : public QObject {
    Q_OBJECT

private slots:
    void barFillsFromBottomInsideBorder_data();
    void barFillsFromBottomInsideBorder();
    void textIsInvertedAgainstBarAndBackground_data();
    void textIsInvertedAgainstBarAndBackground();
    void valueIsClampedToPercentRange();
};

// The expected rows are 254 * value / 100, rounded down: 2.54 becomes 2 and 106.68 becomes 106.
void TestGauge::barFillsFromBottomInsideBorder_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("barRows"); // of the 254 inner rows
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one per cent is two rows") << 1 << 2;
    QTest::newRow("42") << 42 << 106;
    QTest::newRow("half") << 50 << 127;
    QTest::newRow("full") << 100 << 254;
}

void TestGauge::barFillsFromBottomInsideBorder() {
    QFETCH(int, value);
    QFETCH(int, barRows);
    const QImage image = Render(value);

    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(44, 255), QColor(Qt::black));
    QCOMPARE(image.pixelColor(0, 255), QColor(Qt::black));

    // Column 2 is clear of the centred text.
    const QList<int> rows = RowsOf(image, 2, kubrix::kNavy);
    QCOMPARE(rows.size(), barRows);
    if (barRows > 0) {
        // Row 254 is the lowest inner row. For 42 per cent the bar covers rows 149 to 254. The
        // count, first and last row together prove that it has no gaps.
        QCOMPARE(rows.last(), 254);
        QCOMPARE(rows.first(), 255 - barRows);
    }
    QCOMPARE(RowsOf(image, 2, Qt::white).size(), 254 - barRows);
}

void TestGauge::textIsInvertedAgainstBarAndBackground_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("barColouredText");
    QTest::addColumn<bool>("whiteText");
    QTest::newRow("0%: all text on white") << 0 << true << false;
    QTest::newRow("50%: bar top cuts the text") << 50 << true << true;
    QTest::newRow("100%: all text on the bar") << 100 << false << true;
}

void TestGauge::textIsInvertedAgainstBarAndBackground() {
    QFETCH(int, value);
    QFETCH(bool, barColouredText);
    QFETCH(bool, whiteText);
    const QImage image = Render(value);
    // First bar row, using the same rounding as the bar: 50 per cent gives 128, so the text band's
    // rows 110 to 127 lie above the bar and 128 to 145 on it. At 0 and 100 per cent one of the two
    // parts is empty and counts 0 pixels.
    const int barTop = 255 - 254 * value / 100;
    const QRect textBand(3, 110, 39, 36);
    const QRect aboveBar = textBand.intersected(QRect(1, 1, 43, barTop - 1));
    const QRect onBar = textBand.intersected(QRect(1, barTop, 43, 255 - barTop));

    // Navy above the bar and white on it can only come from text, as each is the other side's
    // background. Asking for more than 0 keeps the test independent of the exact glyph shapes.
    QCOMPARE(CountPixels(image, aboveBar, kubrix::kNavy) > 0, barColouredText);
    QCOMPARE(CountPixels(image, onBar, Qt::white) > 0, whiteText);
}

void TestGauge::valueIsClampedToPercentRange() {
    TGauge gauge(kubrix::kNavy, QStringLiteral("Richtig"));
    gauge.SetValue(130);
    QCOMPARE(gauge.Value(), 100);
    gauge.SetValue(-5);
    QCOMPARE(gauge.Value(), 0);
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
