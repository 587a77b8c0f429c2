#pragma once

#include "worksheet/plan/Sheet.h"
#include "worksheet/render/SheetPictures.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace kubrix::worksheet::test {

struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// Runs kubrix-arbeitsblatt with the arguments, without XDG_RUNTIME_DIR; SOURCE_DATE_EPOCH fixes
// the sheet's date.
// `fileSizeLimit` > 0 lets no file it writes grow beyond that many bytes, as a full disk would.
TRun RunSheetMaker(const QStringList& args, qint64 fileSizeLimit = 0);

// The date SOURCE_DATE_EPOCH gives the sheets the tests make, as printed on them.
inline constexpr const char* kFixedEpoch = "1740787200"; // 01.03.2025
inline constexpr const char* kFixedDate = "01.03.2025";

// Runs one of poppler's tools; fails the test when it is missing (scripts/setup installs them).
QString Poppler(const QString& tool, const QStringList& args);

int PageCount(const QString& pdf);
// The page's text with its layout kept (pages from 1; 0 for all).
QString PageText(const QString& pdf, int page = 0);

// Every page rendered in grey, kDotsPerMm pixels to the millimetre, without smoothing.
inline constexpr double kDotsPerMm = 8.0;
std::vector<QImage> RenderPages(const QString& pdf, const QString& folder);

// The pictures of a panel from its picture `from` on, drawn black-wins by the programs' own
// pixel drawer `ratio` times as large, that picture's top-left corner at (0, 0).
QImage PanelPixels(const TPanel& panel, std::size_t from, double ratio,
                   const TPictureCatalog& pictures);

// The part of a rendered page of `size` whose top-left corner lies at (left, top) mm.
QImage PageRegion(const QImage& page, double left, double top, QSize size);

// How alike two pictures are: the share of the ink in each that has ink beside it in the other
// (a pixel's reach), the smaller share (1: alike).
double Alike(const QImage& expected, const QImage& actual);

// Alike, one part after the other, the middle of each part's ink lined up with the other's
// first (the parts show the same drawings at slightly other places); the least alike part. A part
// with ink in one picture only is not alike at all.
double AlikeByParts(const QImage& expected, const QImage& actual, const std::vector<QRect>& parts);

} // namespace kubrix::worksheet::test
