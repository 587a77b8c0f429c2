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

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace kubrix::worksheet {

namespace {

// Fine enough that every pixel of a picture lands where the vectors put it.
constexpr int kPdfResolution = 1200;

QString Quoted(const QString& text) {
    return QStringLiteral("\u201E%1\u201C").arg(text);
}

// Longer than the folder's file system takes: QSaveFile would write its temporary file and
// only fail to rename it, which looks like a write that broke off.
bool NameTooLong(const QFileInfo& file) {
#ifdef Q_OS_WIN
    constexpr qsizetype kNameMax = 255; // UTF-16 code units on NTFS and FAT
    return file.fileName().size() > kNameMax;
#else
    const long nameMax = pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
    return nameMax > 0 && QFile::encodeName(file.fileName()).size() > nameMax;
#endif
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
    if (NameTooLong(file)) {
        return QStringLiteral("Die Datei %1 kann nicht angelegt werden: der Name ist zu lang.")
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
