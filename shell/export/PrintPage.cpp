#include "shell/export/PrintPage.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace kubrix {

namespace {

// a * b / c to the nearest whole number, a half away from zero; a, b >= 0, c > 0.
qint64 RoundedRatio(qint64 a, qint64 b, qint64 c) {
    return (2 * a * b + c) / (2 * c);
}

QString PrintErrorText(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) {
        return QStringLiteral("Datei %1 kann nicht erstellt werden").arg(printer.outputFileName());
    }
    return QStringLiteral("Fehler beim Drucken auf %1").arg(printer.printerName());
}

} // namespace

QSize PrintFit(QSize image, QSize printable) {
    const qint64 width = RoundedRatio(image.width(), printable.height(), image.height());
    if (width < printable.width()) {
        return {static_cast<int>(width), printable.height()};
    }
    return {printable.width(),
            static_cast<int>(RoundedRatio(image.height(), printable.width(), image.width()))};
}

QImage RenderClientArea(QWidget& clientArea) {
    QImage image(clientArea.size(), QImage::Format_RGB32);
    image.fill(clientArea.palette().color(clientArea.backgroundRole()));
    clientArea.render(&image);
    return image;
}

void DrawPrintPage(QPainter& painter, const QImage& image, QSize printable) {
    painter.drawImage(QRect(QPoint(0, 0), PrintFit(image.size(), printable)), image);
}

QString PrintImage(const QImage& image, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrintErrorText(printer);
    }
    DrawPrintPage(painter, image, printer.pageRect(QPrinter::DevicePixel).toRect().size());
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return PrintErrorText(printer);
    }
    return {};
}

} // namespace kubrix
