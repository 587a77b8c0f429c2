/*
 * Checks that a two-cell glyph image becomes an icon with one cell per mode and a transparent
 * background, and that the design font resolves to the expected family. Glyph paints a synthetic
 * image whose cells differ in mark colour, so a single pixel tells which cell was used.
 */
#include "shell/windows/DesignLook.h"

#include <QPainter>
#include <QTest>

using namespace kubrix;

namespace {

const QColor kOlive(128, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);

// kOlive glyph with a blue mark in the enabled cell and a grey one in the disabled cell; the
// top-left pixel is blue, so only the bottom-left pixel's colour may become transparent.
QImage Glyph() {
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(kOlive);
    QPainter painter(&glyph);
    painter.fillRect(4, 4, 8, 8, kBlue);
    painter.fillRect(20, 4, 8, 8, kGrey);
    painter.fillRect(0, 0, 1, 1, kBlue);
    // With just three colours in the picture, the palette holds each one exactly and the pixel
    // comparisons stay exact.
    return glyph.convertToFormat(QImage::Format_Indexed8);
}

} // namespace

class TestDesignLook : public QObject {
    Q_OBJECT

private slots:
    void arrowIconShowsItsCellPerMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("mark");
        QTest::newRow("enabled: left cell") << int(QIcon::Normal) << kBlue;
        QTest::newRow("disabled: right cell") << int(QIcon::Disabled) << kGrey;
    }

    void arrowIconShowsItsCellPerMode() {
        QFETCH(int, mode);
        QFETCH(QColor, mark);
        const QImage cell =
            ArrowIcon(Glyph()).pixmap(QSize(16, 16), static_cast<QIcon::Mode>(mode)).toImage();
        QCOMPARE(cell.size(), QSize(16, 16));
        // (8, 8) lies inside the mark of either cell, since x = 20 to 27 in the image is 4 to 11
        // in the right cell. (2, 14) is background.
        QCOMPARE(cell.pixelColor(8, 8), mark);
        QCOMPARE(cell.pixelColor(2, 14).alpha(), 0);
        // The blue corner pixel exists only in the left cell; the right cell has background there.
        if (mode == QIcon::Normal) {
            QCOMPARE(cell.pixelColor(0, 0), kBlue);
        }
    }

    void designFontIsExplicitPixelSized() {
        const QFont font = DesignFont(16, true);
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pixelSize(), 16);
        QVERIFY(font.bold());
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }
};

QTEST_MAIN(TestDesignLook)
#include "tst_designlook.moc"
