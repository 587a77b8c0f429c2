// Drawings painted as vectors: where the lines fall on whole device pixels (lines along the axes at
// a whole scale), the vectors cover exactly the pixels the programs' pixel drawer sets, dashes
// included; filled shapes are filled.
#include "drawing/bitmap/IndexedImage.h"
#include "worksheet/render/SheetPainter.h"

#include <QPainter>
#include <QTest>

using namespace kubrix;
using namespace kubrix::drawing;
using namespace kubrix::worksheet;

class PainterTest : public QObject {
    Q_OBJECT

private slots:
    void vectorsCoverThePixelDrawersPixels() {
        TDrawing drawing{1,
                         {Line({1, 1}, {30, 1}, 0), Line({2, 20}, {2, 4}, 0, TLineStyle::Hidden),
                          Line({5, 6}, {29, 6}, 0, TLineStyle::Hidden), Line({12, 12}, {12, 12}, 0),
                          Polygon({{20, 10}, {28, 10}, {28, 18}, {20, 18}}, 0)}};
        constexpr int kScale = 3;
        const TIndexedImage pixels = DrawAtScale(drawing, 32, 22, kScale);

        QImage painted(pixels.Width(), pixels.Height(), QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter painter(&painted);
            painter.scale(kScale, kScale);
            PaintDrawing(painter, drawing, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
        }
        // The polygon's fill may differ from the drawer's at its edges: it is looked at alone.
        const QRect polygon(19 * kScale, 9 * kScale, 11 * kScale, 11 * kScale);
        int ink = 0;
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                if (polygon.contains(x, y)) {
                    continue;
                }
                const bool black = qGray(painted.pixel(x, y)) < 128;
                QVERIFY2(black == (pixels.At(x, y) == 0),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                ink += black ? 1 : 0;
            }
        }
        QVERIFY(ink > 30 * kScale * kScale);
        // The hidden line at row 6 draws x 5 to 8, leaves 9 to 11 out.
        QCOMPARE(qGray(painted.pixel(6 * kScale + 1, 6 * kScale + 1)), 0);
        QCOMPARE(qGray(painted.pixel(10 * kScale + 1, 6 * kScale + 1)), 255);
        QCOMPARE(qGray(painted.pixel(24 * kScale, 14 * kScale)), 0);
    }
};

QTEST_MAIN(PainterTest)
#include "tst_painter.moc"
