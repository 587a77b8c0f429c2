#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace kubrix {

// The largest size with the image's proportions that fits the printable area, each side
// rounded to the nearest pixel (halves away from zero). Both sizes must be non-empty.
QSize PrintFit(QSize image, QSize printable);

// The client area as it looks now, on its background colour, without title bar, frame and
// menu bar.
QImage RenderClientArea(QWidget& clientArea);

// Draws the image stretched to PrintFit at the painter's origin, which on a printer is the
// top-left corner of the printable area.
void DrawPrintPage(QPainter& painter, const QImage& image, QSize printable);

// Prints through `print`, which draws onto the printer and says whether that went well; returns
// an error text or an empty string. Into a file (the print dialog's PDF printer) it prints as
// safely as a picture is saved: an earlier file is replaced only by a whole new one, and the
// error names the file. On a printer the error is `printerError`.
QString PrintDocument(QPrinter& printer, const std::function<bool()>& print,
                      const QString& printerError);

// Prints the image on one page of the printer, through PrintDocument.
QString PrintImage(const QImage& image, QPrinter& printer);

} // namespace kubrix
