#include "worksheet/render/SheetFile.h"

#include "shell/export/PrintPage.h"
#include "shell/export/SafeFile.h"
#include "worksheet/render/SheetPainter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTimeZone>
#include <memory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace kubrix::worksheet {

namespace {

// Fine enough that every line lands where the plan puts it.
constexpr int kPdfResolution = 1200;

QString Quoted(const QString& path) {
    return QStringLiteral("\u201E%1\u201C").arg(QDir::toNativeSeparators(path));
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

// The nearest of the folders the file lies in that exists as something, folder or not.
QFileInfo NearestExisting(const QFileInfo& file) {
    QFileInfo place(file.absolutePath());
    while (!place.exists() && !place.isRoot()) {
        place.setFile(place.absolutePath());
    }
    return place;
}

// Why a file cannot be written there, before anything is drawn; empty when it may be.
QString PlaceProblem(const QString& path) {
    const QFileInfo file(path);
    if (!file.absoluteDir().exists()) {
        const QFileInfo blocking = NearestExisting(file);
        if (blocking.exists() && !blocking.isDir()) {
            return QStringLiteral("%1 ist eine Datei, kein Ordner.")
                .arg(Quoted(blocking.absoluteFilePath()));
        }
        return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(Quoted(file.absolutePath()));
    }
    if (file.isDir()) {
        return QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(Quoted(path));
    }
    if (NameTooLong(file)) {
        return QStringLiteral("Die Datei %1 kann nicht angelegt werden: der Name ist zu lang.")
            .arg(Quoted(path));
    }
    return {};
}

QString CannotCreate(const QString& path) {
    return QStringLiteral("Die Datei %1 kann nicht angelegt werden.").arg(Quoted(path));
}

QString CannotWrite(const QString& path) {
    return QStringLiteral("Die Datei %1 kann nicht vollständig geschrieben werden; "
                          "es ist keine halbe Datei zurückgeblieben.")
        .arg(Quoted(path));
}

// Qt's writer stamps the moment it writes; a fixed time replaces that stamp. The entries of the
// cross-reference table behind it move by the stamp's change of length.
QByteArray WithCreationDate(QByteArray pdf, const QDateTime& created) {
    const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start);
    if (end < 0) {
        return pdf;
    }
    const QByteArray stamp =
        "D:" + created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
    const qsizetype from = start + key.size();
    const qsizetype shift = stamp.size() - (end - from);
    pdf.replace(from, end - from, stamp);
    if (shift == 0) {
        return pdf;
    }
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    if (table < 0 || startxref < table) {
        return pdf;
    }
    // Entries of 20 bytes: a ten-digit offset, a generation, 'n' (in use) or 'f', the line's end.
    constexpr qsizetype kEntry = 20;
    for (qsizetype at = pdf.indexOf('\n', table + 6) + 1;
         at + kEntry <= startxref && pdf.at(at + 10) == ' ' && pdf.at(at + 16) == ' ';
         at += kEntry) {
        const qlonglong offset = pdf.mid(at, 10).toLongLong();
        if (pdf.at(at + 17) == 'n' && offset > from) {
            pdf.replace(at, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
        }
    }
    const qsizetype number = startxref + 10;
    const qsizetype numberEnd = pdf.indexOf('\n', number);
    const qlonglong old = pdf.mid(number, numberEnd - number).trimmed().toLongLong();
    pdf.replace(number, numberEnd - number, QByteArray::number(old + shift) + ' ');
    return pdf;
}

bool WriteComplete(QFileDevice& file, const QByteArray& data) {
    return WriteAll(file, data) && file.flush() && file.error() == QFileDevice::NoError;
}

} // namespace

std::string SheetDate() {
    const QDate day = FixedTime() ? FixedTime()->date() : QDate::currentDate();
    return day.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

std::optional<QDateTime> FixedTime() {
    bool fixed = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&fixed);
    if (!fixed) {
        return std::nullopt;
    }
    return QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc());
}

QString KeyPath(const QString& sheetPath) {
    const QString suffix = QStringLiteral(".pdf");
    if (sheetPath.endsWith(suffix, Qt::CaseInsensitive)) {
        return sheetPath.left(sheetPath.size() - suffix.size()) + QStringLiteral("-loesungen") +
               sheetPath.right(suffix.size());
    }
    return sheetPath + QStringLiteral("-loesungen.pdf");
}

std::vector<TSheetFile> SheetFiles(const TSheet& sheet, TKeyPlace key, const QString& path) {
    TSheetFile pupils{path, QString::fromStdString(sheet.Title), {}};
    TSheetFile answers{KeyPath(path), QString::fromStdString(sheet.KeyTitle), {}};
    for (const TGroupSheet& group : sheet.Groups) {
        for (const TPage& page : group.Pages) {
            pupils.Pages.push_back(&page);
        }
        for (const TPage& page : group.KeyPages) {
            answers.Pages.push_back(&page);
        }
    }
    switch (key) {
    case TKeyPlace::Separate:
        return {pupils, answers};
    case TKeyPlace::Attached:
        pupils.Pages.insert(pupils.Pages.end(), answers.Pages.begin(), answers.Pages.end());
        return {pupils};
    case TKeyPlace::None:
        break;
    }
    return {pupils};
}

QByteArray PagesPdf(const TSheetFile& file, const std::optional<QDateTime>& created) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(file.Title);
        writer.setCreator(QStringLiteral("kubrix-arbeitsblatt"));
        if (!PaintPages(writer, file.Pages)) {
            return {};
        }
    }
    return created ? WithCreationDate(buffer.data(), *created) : buffer.data();
}

QString WriteSheetFiles(const std::vector<TSheetFile>& files) {
    for (const TSheetFile& file : files) {
        if (const QString problem = PlaceProblem(file.Path); !problem.isEmpty()) {
            return problem;
        }
    }
    std::vector<QByteArray> pdfs;
    for (const TSheetFile& file : files) {
        pdfs.push_back(PagesPdf(file, FixedTime()));
        if (pdfs.back().isEmpty()) {
            return QStringLiteral("Das Arbeitsblatt konnte nicht gezeichnet werden.");
        }
    }
    // All written beside their targets first, so that a failure leaves every earlier file as
    // it was; unsaved temporary files go with their QSaveFile.
    std::vector<std::unique_ptr<QSaveFile>> saves;
    for (const TSheetFile& file : files) {
        saves.push_back(std::make_unique<QSaveFile>(file.Path));
        if (!saves.back()->open(QIODevice::WriteOnly)) {
            saves.clear();
            // The folder takes no new file; the files may still be replaced in place.
            for (std::size_t i = 0; i < files.size(); ++i) {
                switch (WriteFileSafely(files[i].Path, pdfs[i])) {
                case TWriteResult::Written:
                    continue;
                case TWriteResult::CannotCreate:
                    return CannotCreate(files[i].Path);
                case TWriteResult::CannotWrite:
                    return CannotWrite(files[i].Path);
                }
            }
            return {};
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!WriteComplete(*saves[i], pdfs[i])) {
            return CannotWrite(files[i].Path);
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!saves[i]->commit()) {
            return CannotWrite(files[i].Path);
        }
    }
    return {};
}

QString PrintPages(const TSheetFile& file, QPrinter& printer) {
    printer.setFullPage(true);
    printer.setDocName(file.Title);
    return PrintDocument(
        printer,
        [&] {
            return PaintPages(printer, file.Pages) && printer.printerState() != QPrinter::Error;
        },
        QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden."));
}

} // namespace kubrix::worksheet
