#include "worksheet/render/SheetFile.h"

#include "shell/export/JpegFile.h"
#include "worksheet/render/SheetPainter.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QTimeZone>

namespace kubrix::worksheet {

namespace {

// Fine enough that every pixel of a picture lands where the vectors put it.
constexpr int kPdfResolution = 1200;

QString Quoted(const QString& text) {
    return QStringLiteral("\u201E%1\u201C").arg(text);
}

} // namespace

std::string SheetDate() {
    bool fixed = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&fixed);
    const QDate day = fixed ? QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc()).date()
                            : QDate::currentDate();
    return day.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

QByteArray SheetPdf(const TSheet& sheet, const TSheetPictures& pictures) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QString::fromStdString(sheet.Title));
        writer.setCreator(QStringLiteral("kubrix-arbeitsblatt"));
        if (!PaintSheet(writer, sheet, pictures)) {
            return {};
        }
    }
    return buffer.data();
}

QString WriteSheetPdf(const TSheet& sheet, const TSheetPictures& pictures, const QString& path) {
    const QFileInfo file(path);
    if (!file.absoluteDir().exists()) {
        return QStringLiteral("Den Ordner %1 gibt es nicht.")
            .arg(Quoted(QDir::toNativeSeparators(file.absolutePath())));
    }
    if (file.isDir()) {
        return QStringLiteral("%1 ist ein Ordner, keine Datei.")
            .arg(Quoted(QDir::toNativeSeparators(path)));
    }
    const QByteArray pdf = SheetPdf(sheet, pictures);
    if (pdf.isEmpty()) {
        return QStringLiteral("Das Arbeitsblatt konnte nicht gezeichnet werden.");
    }
    switch (WriteFileSafely(path, pdf)) {
    case TWriteResult::Written:
        return {};
    case TWriteResult::CannotCreate:
        return QStringLiteral("Die Datei %1 kann nicht angelegt werden.")
            .arg(Quoted(QDir::toNativeSeparators(path)));
    case TWriteResult::CannotWrite:
        break;
    }
    return QStringLiteral("Die Datei %1 kann nicht vollständig geschrieben werden; "
                          "es ist keine halbe Datei zurückgeblieben.")
        .arg(Quoted(QDir::toNativeSeparators(path)));
}

QString PrintSheet(const TSheet& sheet, const TSheetPictures& pictures, QPrinter& printer) {
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(sheet.Title));
    if (!PaintSheet(printer, sheet, pictures) || printer.printerState() == QPrinter::Error) {
        return QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden.");
    }
    return {};
}

} // namespace kubrix::worksheet
