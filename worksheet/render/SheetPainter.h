#pragma once

#include "drawing/bitmap/Shapes.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/render/SheetPictures.h"

#include <QColor>
#include <QImage>
#include <QList>

class QPagedPaintDevice;
class QPainter;

namespace kubrix::worksheet {

// Paints the drawing as vectors in the painter's coordinates, one unit a picture pixel: every
// line one pixel wide across, from the outer edge of its first pixel to that of its last, a
// hidden line in the dashes the screen shows; shapes in their palette colours. The background
// is left to the paper, so pictures laid over each other keep each other's lines, black wins.
void PaintDrawing(QPainter& painter, const drawing::TDrawing& drawing, const QList<QRgb>& palette);

// Paints the page on a painter whose device has dotsPerMm device pixels to the millimetre, the
// paper's top-left corner at the origin. Throws std::runtime_error for a picture the program
// does not have or that carries no drawing.
void PaintPage(QPainter& painter, const TPage& page, const TPictureCatalog& pictures,
               double dotsPerMm);

// Every page of the sheet on the device, which is set to A4 portrait without margins (a
// printer must paint the full page); false when the device fails.
bool PaintSheet(QPagedPaintDevice& device, const TSheet& sheet, const TSheetPictures& pictures);

// One page as a picture, for the preview: white paper, dotsPerMm pixels to the millimetre.
QImage PageImage(const TSheet& sheet, std::size_t page, const TSheetPictures& pictures,
                 double dotsPerMm);

} // namespace kubrix::worksheet
