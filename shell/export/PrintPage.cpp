#include "shell/export/PrintPage.h"

#include "shell/export/SafeFile.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWidget>

namespace kubrix {

namespace {

// a * b / c to the nearest whole number, a half away from zero; a, b >= 0, c > 0.
qint64 RoundedRatio(qint64 a, qint64 b, qint64 c) {
    return (2 * a * b + c) / (2 * c);
}

QString CannotCreate(const QString& path) {
    return QStringLiteral("Datei %1 kann nicht erstellt werden").arg(path);
}

QString CannotWrite(const QString& path) {
    return QStringLiteral("Datei %1 kann nicht geschrieben werden").arg(path);
}

// True when the page has gone to the printer (or the print engine's file) without an error the
// engine noticed.
bool PrintPage(const QImage& image, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    DrawPrintPage(painter, image, printer.pageRect(QPrinter::DevicePixel).toRect().size());
    return painter.end() && printer.printerState() != QPrinter::Error;
}

// Qt's PDF writer ends a file with "startxref", the offset of its "xref" table, and "%%EOF". It
// does not check its writes: on a full disk the end, or a piece before it, is missing.
bool IsWholePdf(const QByteArray& pdf) {
    const QByteArray tail = pdf.right(64).trimmed();
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0 || !tail.endsWith("%%EOF")) {
        return false;
    }
    bool number = false;
    const qint64 offset = tail.mid(at + 9, tail.size() - at - 9 - 5).trimmed().toLongLong(&number);
    return number && pdf.mid(offset, 4) == "xref";
}

// Printing into a file is done like saving a picture: the print engine writes a scratch file of
// its own, which must hold a whole PDF; that then goes beside the target under a temporary name
// and replaces the target only once written (WriteFileSafely). A failure anywhere leaves an
// earlier file as it was, and the printer ready for the next print.
QString PrintIntoFile(QPrinter& printer, const std::function<bool()>& print) {
    const QString target = printer.outputFileName();
    QTemporaryFile scratch;
    QByteArray pdf;
    if (scratch.open()) {
        scratch.close();
        printer.setOutputFileName(scratch.fileName());
        const bool printed = print();
        printer.setOutputFileName(target);
        if (printed && scratch.open()) {
            pdf = scratch.readAll();
        }
    }
    if (!IsWholePdf(pdf)) {
        return CannotWrite(target);
    }
    switch (WriteFileSafely(target, pdf)) {
    case TWriteResult::Written:
        return {};
    case TWriteResult::CannotCreate:
        return CannotCreate(target);
    case TWriteResult::CannotWrite:
        break;
    }
    return CannotWrite(target);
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

QString PrintDocument(QPrinter& printer, const std::function<bool()>& print,
                      const QString& printerError) {
    if (!printer.outputFileName().isEmpty()) {
        return PrintIntoFile(printer, print);
    }
    return print() ? QString() : printerError;
}

QString PrintImage(const QImage& image, QPrinter& printer) {
    return PrintDocument(
        printer, [&] { return PrintPage(image, printer); },
        QStringLiteral("Fehler beim Drucken auf %1").arg(printer.printerName()));
}

} // namespace kubrix
