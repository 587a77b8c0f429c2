/*
 * Turns line shapes into a palette image at the screen's pixel ratio and shows it in a fixed-size
 * widget. On each paint the plain lines, then the marked ones, are gathered into one drawing;
 * DrawnFor rasterises it and Qt paints the result, with translucent bands laid over the marked
 * lines.
 */
#include "shell/bodyview/LinePicture.h"

#include <QPainter>

namespace kubrix {

namespace {

// Positions in the palette paintEvent hands to DrawnFor, so the order of the colours there must
// match these numbers.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kWhite = 1;
constexpr std::uint8_t kMark = 2;

} // namespace

QImage DrawnFor(const drawing::TDrawing& drawing, drawing::TSize size, double ratio,
                const QList<QRgb>& palette) {
    const int wide = drawing::ScaledSize(size.Width, ratio);
    const int high = drawing::ScaledSize(size.Height, ratio);
    const drawing::TIndexedImage pixels = drawing::DrawAtScale(drawing, wide, high, ratio);
    QImage image(wide, high, QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < high; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < wide; ++x) {
            row[x] = pixels.At(x, y);
        }
    }
    // Without the ratio Qt would take device pixels for logical ones, and at a ratio of 2 the
    // picture would come out twice as wide and high.
    image.setDevicePixelRatio(ratio);
    return image;
}

TLinePicture::TLinePicture(std::vector<drawing::TShape> lines, std::vector<drawing::TShape> marked,
                           QColor mark, drawing::TSize size, QWidget* parent)
    : QWidget(parent), lines_(std::move(lines)), marked_(std::move(marked)), mark_(mark),
      size_(size) {
    setFixedSize(size.Width, size.Height);
}

QSize TLinePicture::sizeHint() const {
    return {size_.Width, size_.Height};
}

void TLinePicture::paintEvent(QPaintEvent*) {
    const double scale = devicePixelRatioF();
    drawing::TDrawing drawing{kWhite, {}};
    // Taken by value, so recolouring leaves the stored shapes as they were for the next paint.
    for (drawing::TShape line : lines_) {
        line.Colour = kBlack;
        drawing.Shapes.push_back(std::move(line));
    }
    for (drawing::TShape line : marked_) {
        line.Colour = kMark;
        drawing.Shapes.push_back(std::move(line));
    }
    const QImage image =
        DrawnFor(drawing, size_, scale, {qRgb(0, 0, 0), qRgb(255, 255, 255), mark_.rgb()});
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
    // A band under each marked line, light enough to leave the line itself readable.
    QColor band = mark_;
    band.setAlpha(70);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(band, 7, Qt::SolidLine, Qt::RoundCap));
    for (const drawing::TShape& line : marked_) {
        // Moves from a pixel's corner to its centre: pixel (3, 4) becomes (3.5, 4.5).
        const auto at = [](const drawing::TPixel& p) { return QPointF(p.X + 0.5, p.Y + 0.5); };
        painter.drawLine(at(line.Points.front()), at(line.Points.back()));
    }
}

} // namespace kubrix
