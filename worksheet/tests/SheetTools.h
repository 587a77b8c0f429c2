#pragma once

#include "worksheet/plan/Sheet.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace kubrix::worksheet::test {

struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// Runs kubrix-arbeitsblatt with the arguments, without XDG_RUNTIME_DIR and with `environment`
// ("NAME=value") added; SOURCE_DATE_EPOCH fixes the sheet's date. `fileSizeLimit` > 0 lets no
// file it writes grow beyond that many bytes, as a full disk would.
TRun RunSheetMaker(const QStringList& args, qint64 fileSizeLimit = 0,
                   const QStringList& environment = {});

// The command line's options for a sheet: program, task, difficulty, count and output.
QStringList MakerOptions(int program, TTaskKind task, int difficulty, int count,
                         const QString& out);

// The date SOURCE_DATE_EPOCH gives the sheets the tests make, as printed on them.
inline constexpr const char* kFixedEpoch = "1740787200"; // 01.03.2025
inline constexpr const char* kFixedDate = "01.03.2025";

// Runs one of poppler's tools; fails the test when it is missing (scripts/setup installs them).
QString Poppler(const QString& tool, const QStringList& args);

int PageCount(const QString& pdf);
// The page's text with its layout kept (pages from 1; 0 for all).
QString PageText(const QString& pdf, int page = 0);

// Every page rendered in grey without smoothing, dotsPerMm pixels to the millimetre.
std::vector<QImage> RenderPages(const QString& pdf, double dotsPerMm);

// The part `mm` of a page rendered that fine.
QImage Crop(const QImage& page, const QRectF& mm, double dotsPerMm);

// The part `mm` of a page (from 1) rendered in grey without smoothing, dotsPerMm pixels to the
// millimetre.
QImage RenderRegion(const QString& pdf, int page, const QRectF& mm, double dotsPerMm);

// The panel's frame on its page, in millimetres.
QRectF PanelRect(const TPlacedPanel& panel);

// The panel painted alone by the sheet's painter, as RenderRegion shows its frame's part.
QImage PaintedPanel(const TPlacedPanel& panel, double dotsPerMm);

// How alike two pictures are: the share of the ink in each that has ink beside it in the other
// (a pixel's reach), the smaller share (1: alike). Ink is black, not the grid's grey.
double Alike(const QImage& expected, const QImage& actual);

// Ink pixels of either picture without ink beside them in the other.
int DifferentInk(const QImage& a, const QImage& b);

// The runs of pixels darker than `below` along a row (or, `column`, a column) of the picture:
// where each starts and how long it is.
struct TRunOfInk {
    int Start = 0;
    int Length = 0;
    double Centre() const { return Start + (Length - 1) / 2.0; }
};
std::vector<TRunOfInk> InkRuns(const QImage& image, int at, bool column, int below, int above = -1);

} // namespace kubrix::worksheet::test
