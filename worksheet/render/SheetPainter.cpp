/*
 * Draws planned pages, laid out in millimetres, through a QPainter, multiplying coordinates by
 * dotsPerMm as it draws so that one routine serves PDF, printer and preview. PaintPages and
 * PageImage prepare their device and hand pages to PaintPage, which puts down panel lines, then
 * writing lines, then text. Line widths and greys come from LineTypeOf, and hidden lines are cut
 * into real segments by Dashes.
 */
#include "worksheet/render/SheetPainter.h"

#include "shell/font/DesignFont.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kubrix::worksheet {

namespace {

constexpr double kMmPerInch = 25.4;
// The line group 0.5 of ISO 128: wide lines 0.5 mm, narrow ones 0.25 mm; the grid finer and grey,
// so that a pupil's pencil stands out on it.
constexpr double kWideMm = 0.5;
constexpr double kNarrowMm = 0.25;
constexpr double kGridMm = 0.18;
// Must stay above kInk (100) in worksheet/tests/SheetTools.cpp, or the comparisons there would
// count the grid as ink.
constexpr int kGridGrey = 150;
constexpr double kDashWidths = 12.0;
constexpr double kGapWidths = 3.0;
// A hidden line shorter than this is one dash: a gap in it could not be seen.
constexpr double kShortestGappedMm = 8 * kNarrowMm;

// Sizes are in points and not scaled by dotsPerMm: the device's resolution turns them into dots, 8
// pt at 1200 dpi being about 133.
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
        font.setPointSizeF(8);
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

// Lines of one type over the others: grid first, visible edges last.
constexpr TInk kInkOrder[] = {TInk::Grid, TInk::Frame, TInk::Axis, TInk::Hidden, TInk::Visible};

// The pen is solid even for a dashed type, since PaintPanels cuts the dashes itself. Its width is
// in device dots: 0.5 mm at 1200 dpi is about 23.6.
QPen PenFor(TInk ink, double dotsPerMm) {
    const TLineType type = LineTypeOf(ink);
    QPen pen(QColor(type.Grey, type.Grey, type.Grey));
    pen.setWidthF(type.WidthMm * dotsPerMm);
    // Round ends close the corners of wide lines; dashes keep their length.
    pen.setCapStyle(ink == TInk::Visible ? Qt::RoundCap : Qt::FlatCap);
    return pen;
}

void PaintPanels(QPainter& painter, const TPage& page, double dotsPerMm) {
    // Ink is the outer loop, over all panels at once, so that a grid line of one panel cannot
    // cover a visible edge of its neighbour.
    for (const TInk ink : kInkOrder) {
        painter.setPen(PenFor(ink, dotsPerMm));
        QList<QLineF> lines;
        for (const TPlacedPanel& placed : page.Panels) {
            const auto mm = [&](double x, double y) {
                return QPointF(placed.Left + x * placed.EdgeMm, placed.Top + y * placed.EdgeMm);
            };
            for (const TPanelLine& line : placed.Panel.Lines) {
                if (line.Ink != ink) {
                    continue;
                }
                const QPointF from = mm(line.X1, line.Y1);
                const QPointF to = mm(line.X2, line.Y2);
                if (!LineTypeOf(ink).Dashed) {
                    lines.append({from * dotsPerMm, to * dotsPerMm});
                    continue;
                }
                const double length = QLineF(from, to).length();
                // Start and end are millimetres along the line; divided by its length they become
                // shares of the way, which works for any direction.
                for (const auto& [start, end] : Dashes(length)) {
                    lines.append({(from + (to - from) * (start / length)) * dotsPerMm,
                                  (from + (to - from) * (end / length)) * dotsPerMm});
                }
            }
        }
        painter.drawLines(lines);
    }
}

} // namespace

TLineType LineTypeOf(TInk ink) {
    switch (ink) {
    case TInk::Visible:
        return {kWideMm, 0, false};
    case TInk::Hidden:
        return {kNarrowMm, 0, true};
    case TInk::Frame:
    case TInk::Axis:
        return {kNarrowMm, 0, false};
    case TInk::Grid:
        return {kGridMm, kGridGrey, false};
    }
    return {kNarrowMm, 0, false};
}

std::vector<std::pair<double, double>> Dashes(double lengthMm) {
    const double dash = kDashWidths * kNarrowMm;
    const double gap = kGapWidths * kNarrowMm;
    if (lengthMm < kShortestGappedMm) {
        return {{0.0, lengthMm}};
    }
    // One gap added to the length lets count dashes and count - 1 gaps divide evenly. For 10 mm,
    // 10.75 / 3.75 rounds to 3 dashes, and stretch is 10 / 10.5, about 0.952: dashes of 2.86 mm,
    // gaps of 0.71 mm. At 2 mm the quotient rounds to 1, and the minimum of 2 keeps a gap.
    const int count = std::max(2, static_cast<int>(std::lround((lengthMm + gap) / (dash + gap))));
    const double stretch = lengthMm / (count * dash + (count - 1) * gap);
    std::vector<std::pair<double, double>> dashes;
    for (int i = 0; i < count; ++i) {
        const double start = i * (dash + gap) * stretch;
        // The last dash ends at the length itself, so that rounding cannot leave it short of the
        // corner.
        dashes.emplace_back(start, i + 1 == count ? lengthMm : start + dash * stretch);
    }
    return dashes;
}

void PaintPage(QPainter& painter, const TPage& page, double dotsPerMm) {
    PaintPanels(painter, page, dotsPerMm);
    painter.setPen(PenFor(TInk::Frame, dotsPerMm));
    for (const TWritingLine& line : page.WritingLines) {
        painter.drawLine(QLineF(line.Left * dotsPerMm, line.Y * dotsPerMm, line.Right * dotsPerMm,
                                line.Y * dotsPerMm));
    }
    painter.setPen(Qt::black);
    for (const TSheetText& text : page.Texts) {
        const QRectF rect(text.Rect.Left * dotsPerMm, text.Rect.Top * dotsPerMm,
                          text.Rect.Width * dotsPerMm, text.Rect.Height * dotsPerMm);
        painter.setFont(FontFor(text.Style));
        // Text too long for its rectangle wraps at the width and runs on below the bottom edge
        // instead of being cut off.
        painter.drawText(rect,
                         static_cast<int>(AlignmentFor(text.Align) | Qt::AlignTop |
                                          Qt::TextWordWrap | Qt::TextDontClip),
                         QString::fromStdString(text.Text));
    }
}

bool PaintPages(QPagedPaintDevice& device, const std::vector<const TPage*>& pages) {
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
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Beginning the painter already opens the first page, so a new one is asked for only
        // between pages; one after the last would come out blank.
        if (i > 0 && !device.newPage()) {
            return false;
        }
        PaintPage(painter, *pages[i], dotsPerMm);
    }
    return painter.end();
}

// At 4 dots per millimetre the picture claims 4000 dots per metre, about 101.6 dpi, so 11 pt text
// is set at about 15.5 pixels and keeps its proportion to the lines.
QImage PageImage(const TPage& page, double dotsPerMm) {
    QImage image(qRound(kPageWidth * dotsPerMm), qRound(kPageHeight * dotsPerMm),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // Point sizes of the fonts follow the picture's resolution, as on paper.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, page, dotsPerMm);
    return image;
}

} // namespace kubrix::worksheet
