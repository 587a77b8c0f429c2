#pragma once

#include "worksheet/plan/Sheet.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class QPrinter;

namespace kubrix::worksheet {

// The day a sheet is dated, as printed on it ("24.03.2025"): today, or the day of
// SOURCE_DATE_EPOCH (seconds since 1970, UTC) where that is set, so that a sheet can be made
// again exactly as before.
std::string SheetDate();

// The time SOURCE_DATE_EPOCH gives, if it is set.
std::optional<QDateTime> FixedTime();

// What goes into one file: its name, its title and its pages.
struct TSheetFile {
    QString Path;
    QString Title;
    std::vector<const TPage*> Pages;
};

// The key's file beside the sheet's: "blatt.pdf" gives "blatt-loesungen.pdf".
QString KeyPath(const QString& sheetPath);

// The files the sheet is written to: its pages (every group's, one after the other) to `path`
// and the key's pages to KeyPath(path), or after the sheet's pages, or nowhere.
std::vector<TSheetFile> SheetFiles(const TSheet& sheet, TKeyPlace key, const QString& path);

// The pages as a PDF document, its drawings as vectors, created at `created` where that is
// given (otherwise now): the same pages and time give the same bytes, when the process's hash
// seed is fixed (QHashSeed::setDeterministicGlobalSeed), since the writer orders fonts by hash.
QByteArray PagesPdf(const TSheetFile& file, const std::optional<QDateTime>& created);

// Writes every file, each through a temporary file in its folder; none replaces its earlier
// version unless all are complete. The German reason when it cannot, otherwise empty.
QString WriteSheetFiles(const std::vector<TSheetFile>& files);

// Prints the pages, into a file as safely as they are saved; the German reason when the printer
// or the file fails, otherwise empty.
QString PrintPages(const TSheetFile& file, QPrinter& printer);

} // namespace kubrix::worksheet
