#pragma once

#include "worksheet/plan/Sheet.h"

#include <QImage>
#include <QPointF>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace kubrix::worksheet {

// The lines of technical drawing on paper (ISO 128): visible edges wide, everything else narrow,
// hidden edges dashed with dashes of twelve and gaps of three line widths.
struct TLineType {
    double WidthMm;
    int Grey; // 0 black .. 255 white
    bool Dashed;
};
TLineType LineTypeOf(TInk ink);

// Where a hidden line of `length` millimetres draws its dashes, from its start: the ISO
// proportions stretched so that the line starts and ends with a dash, and at least two dashes
// where it is long enough to show a gap. Pairs of start and end, in millimetres.
std::vector<std::pair<double, double>> Dashes(double lengthMm);

// Paints the page on a painter whose device has dotsPerMm device pixels to the millimetre, the
// paper's top-left corner at the origin.
void PaintPage(QPainter& painter, const TPage& page, double dotsPerMm);

// The pages on the device, which is set to A4 portrait without margins (a printer must paint
// the full page); false when the device fails.
bool PaintPages(QPagedPaintDevice& device, const std::vector<const TPage*>& pages);

// One page as a picture, for the preview: white paper, dotsPerMm pixels to the millimetre.
QImage PageImage(const TPage& page, double dotsPerMm);

} // namespace kubrix::worksheet
