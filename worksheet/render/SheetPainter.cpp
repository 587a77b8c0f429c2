#include "worksheet/render/SheetPainter.h"

#include "shell/font/DesignFont.h"
#include "worksheet/plan/Grid.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kubrix::worksheet {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kWritingLineMm = 0.2;
constexpr double kGridLineMm = 0.15;
const QColor kGridColour(170, 170, 170);

QPointF Centre(drawing::TPixel pixel) {
    return {pixel.X + 0.5, pixel.Y + 0.5};
}

// A line's drawn runs, each reaching half a step beyond its first and last pixel's centre along
// the walk, so that with flat caps it covers those pixels as the screen's bands do.
void AddRuns(QList<QLineF>& lines, const drawing::TShape& line) {
    drawing::TPixel a = line.Points[0];
    drawing::TPixel b = line.Points[1];
    if (b < a) {
        std::swap(a, b);
    }
    const int steps = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
    if (steps == 0) {
        lines.append({Centre(a) - QPointF(0.5, 0), Centre(a) + QPointF(0.5, 0)});
        return;
    }
    const QPointF from = Centre(a);
    const QPointF step = (Centre(b) - from) / steps;
    for (const drawing::TStepRun& run : drawing::DrawnRuns(a, b, line.Style)) {
        lines.append({from + step * (run.First - 0.5), from + step * (run.Last + 0.5)});
    }
}

QFont FontFor(TTextStyle style) {
    QFont font(DesignFamily());
    switch (style) {
    case TTextStyle::Title:
        font.setPointSizeF(16);
        font.setBold(true);
        break;
    case TTextStyle::Text:
        font.setPointSizeF(11);
        break;
    case TTextStyle::Small:
        font.setPointSizeF(8);
        break;
    case TTextStyle::Number:
        font.setPointSizeF(11);
        font.setBold(true);
        break;
    case TTextStyle::Label:
        font.setPointSizeF(9);
        break;
    }
    return font;
}

Qt::Alignment AlignmentFor(TTextAlign align) {
    switch (align) {
    case TTextAlign::Left:
        return Qt::AlignLeft;
    case TTextAlign::Centre:
        return Qt::AlignHCenter;
    case TTextAlign::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void PaintText(QPainter& painter, const QString& text, const QRectF& rect, TTextStyle style,
               Qt::Alignment align) {
    painter.setFont(FontFor(style));
    painter.setPen(Qt::black);
    painter.drawText(rect, static_cast<int>(align | Qt::AlignTop | Qt::TextDontClip), text);
}

struct TPictureOnPanel {
    drawing::TDrawing Drawing;
    QList<QRgb> Palette;
    QSize Size;
};

TPictureOnPanel Load(const TPictureCatalog& pictures, const TPictureRef& ref) {
    const QImage* image = pictures.Find(ref);
    std::optional<drawing::TDrawing> drawing = pictures.Drawing(ref);
    if (image == nullptr || !drawing) {
        throw std::runtime_error("no drawn picture " + ref.WindowClass + "/" + ref.Name);
    }
    return {std::move(*drawing), pictures.Palette(ref), image->size()};
}

void PaintGrid(QPainter& painter, const TPictureOnPanel& frame, double mmPerPixel) {
    QPen pen(kGridColour);
    pen.setWidthF(kGridLineMm / mmPerPixel);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const TGridLine& line : GridLines(frame.Drawing, {frame.Size.width(), frame.Size.height()},
                                           kGridMm / mmPerPixel)) {
        painter.drawLine(QLineF(line.X1, line.Y1, line.X2, line.Y2));
    }
}

void PaintPanel(QPainter& painter, const TPlacedPanel& placed, const TPictureCatalog& pictures,
                double dotsPerMm) {
    const TPanel& panel = placed.Panel;
    const double dotsPerPixel = placed.MmPerPixel * dotsPerMm;
    const QPointF origin(placed.Left * dotsPerMm, placed.Top * dotsPerMm);
    for (std::size_t i = 0; i < panel.Pictures.size(); ++i) {
        const TPlacedPicture& picture = panel.Pictures[i];
        const TPictureOnPanel loaded = Load(pictures, picture.Picture);
        painter.save();
        painter.translate(origin + QPointF(picture.TopLeft.X, picture.TopLeft.Y) * dotsPerPixel);
        painter.scale(dotsPerPixel, dotsPerPixel);
        if (panel.GridOver == i) {
            PaintGrid(painter, loaded, placed.MmPerPixel);
        }
        PaintDrawing(painter, loaded.Drawing, loaded.Palette);
        painter.restore();
    }
    for (const TPanelLabel& label : panel.Labels) {
        const QRectF rect(origin + QPointF(label.Rect.Left, label.Rect.Top) * dotsPerPixel,
                          QSizeF(label.Rect.Width, label.Rect.Height) * dotsPerPixel);
        PaintText(painter, QString::fromStdString(label.Text), rect, TTextStyle::Label,
                  label.Alignment == TLabelAlignment::Right ? Qt::AlignRight : Qt::AlignHCenter);
    }
}

} // namespace

void PaintDrawing(QPainter& painter, const drawing::TDrawing& drawing, const QList<QRgb>& palette) {
    for (const drawing::TShape& shape : drawing.Shapes) {
        const QColor colour = QColor::fromRgb(palette.value(shape.Colour));
        if (shape.Kind == drawing::TShape::TKind::Polygon) {
            QPolygonF corners;
            for (const drawing::TPixel& corner : shape.Points) {
                corners << Centre(corner);
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(corners);
            continue;
        }
        QPen pen(colour);
        pen.setWidthF(1.0);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QList<QLineF> lines;
        AddRuns(lines, shape);
        painter.drawLines(lines);
    }
}

void PaintPage(QPainter& painter, const TPage& page, const TPictureCatalog& pictures,
               double dotsPerMm) {
    for (const TPlacedPanel& panel : page.Panels) {
        PaintPanel(painter, panel, pictures, dotsPerMm);
    }
    QPen pen(Qt::black);
    pen.setWidthF(kWritingLineMm * dotsPerMm);
    painter.setPen(pen);
    for (const TWritingLine& line : page.WritingLines) {
        painter.drawLine(QLineF(line.Left * dotsPerMm, line.Y * dotsPerMm, line.Right * dotsPerMm,
                                line.Y * dotsPerMm));
    }
    for (const TSheetText& text : page.Texts) {
        const QRectF rect(text.Rect.Left * dotsPerMm, text.Rect.Top * dotsPerMm,
                          text.Rect.Width * dotsPerMm, text.Rect.Height * dotsPerMm);
        PaintText(painter, QString::fromStdString(text.Text), rect, text.Style,
                  AlignmentFor(text.Align));
    }
}

bool PaintSheet(QPagedPaintDevice& device, const TSheet& sheet, const TSheetPictures& pictures) {
    if (!device.setPageSize(QPageSize(QPageSize::A4)) ||
        !device.setPageOrientation(QPageLayout::Portrait)) {
        return false;
    }
    // A printer may keep margins it cannot print on; it then paints from the paper's corner
    // all the same (full page), and the sheet's own margins are wider.
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const double dotsPerMm = device.logicalDpiX() / kMmPerInch;
    for (std::size_t i = 0; i < sheet.Pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            return false;
        }
        PaintPage(painter, sheet.Pages[i], pictures.Of(sheet.Program), dotsPerMm);
    }
    return painter.end();
}

QImage PageImage(const TSheet& sheet, std::size_t page, const TSheetPictures& pictures,
                 double dotsPerMm) {
    QImage image(qRound(kPageWidth * dotsPerMm), qRound(kPageHeight * dotsPerMm),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // Point sizes of the fonts follow the picture's resolution, as on paper.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, sheet.Pages.at(page), pictures.Of(sheet.Program), dotsPerMm);
    return image;
}

} // namespace kubrix::worksheet
