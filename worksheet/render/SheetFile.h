#pragma once

#include "worksheet/plan/Sheet.h"
#include "worksheet/render/SheetPictures.h"

#include <QByteArray>
#include <QString>

class QPrinter;

namespace kubrix::worksheet {

// The day a sheet is dated, as printed on it ("24.03.2025"): today, or the day of
// SOURCE_DATE_EPOCH (seconds since 1970, UTC) where that is set, so that a sheet can be made
// again exactly as before.
std::string SheetDate();

// The sheet as a PDF document, its pictures drawn as vectors.
QByteArray SheetPdf(const TSheet& sheet, const TSheetPictures& pictures);

// Writes the sheet to `path` through a temporary file in the same folder, which replaces the
// file only when it is complete; the German reason when it cannot, otherwise empty.
QString WriteSheetPdf(const TSheet& sheet, const TSheetPictures& pictures, const QString& path);

// Prints every page; the German reason when the printer fails, otherwise empty.
QString PrintSheet(const TSheet& sheet, const TSheetPictures& pictures, QPrinter& printer);

} // namespace kubrix::worksheet
