/*
 * Helpers for testing the sheet maker from outside: they run the program, read its PDF back with
 * the Poppler tools, and compare the pixels with what the painter should have drawn. A typical
 * path renders a region of the PDF with RenderRegion, paints the same panel directly with
 * PaintedPanel, and measures the two images with Alike or DifferentInk. Both sides must use the
 * same dotsPerMm and the same rounding, because the comparison forgives a shift of just one pixel.
 */
#include "worksheet/tests/SheetTools.h"

#include "worksheet/render/SheetPainter.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace kubrix::worksheet::test {

namespace {

// A page pixel darker than this is ink; the grid's grey is not.
constexpr int kInk = 100;
// Vector lines may round a line's edge to neighbouring pixels.
constexpr int kReach = 1;

// Points outside the image are not ink, which lets DarkNear look past the border and DifferentInk
// compare images of unequal size.
bool Dark(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < kInk;
}

bool DarkNear(const QImage& image, int x, int y) {
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            if (Dark(image, x + dx, y + dy)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TRun RunSheetMaker(const QStringList& args, qint64 fileSizeLimit, const QStringList& environment) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(kFixedEpoch));
    // As from cron or a bare console: a sheet made there must not come with Qt's chatter.
    variables.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Applied after the defaults above, so a test can override the fixed date. Only the first '='
    // separates: "A=b=c" sets A to "b=c".
    for (const QString& setting : environment) {
        variables.insert(setting.section(QLatin1Char('='), 0, 0),
                         setting.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(variables);
    if (fileSizeLimit > 0) {
#ifdef Q_OS_UNIX
        // Runs in the child before the program starts, so the test's own limit is untouched. With
        // SIGXFSZ ignored, a write past the limit fails with an error the program can report,
        // instead of killing it. Only the soft limit changes; the hard one is kept as read.
        process.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        });
#else
        return {-1, {}, QStringLiteral("no file-size limit on this system")};
#endif
    }
    process.start(QStringLiteral(KUBRIX_ARBEITSBLATT), args);
    if (!process.waitForFinished(60000)) {
        return {};
    }
    // A crash has no usable exit code and is reported as -1, like a system without the limit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList MakerOptions(int program, TTaskKind task, int difficulty, int count,
                         const QString& out) {
    return {QStringLiteral("--programm"),      QString::number(program),
            QStringLiteral("--aufgabe"),       QString::fromStdString(TaskName(task)),
            QStringLiteral("--schwierigkeit"), QString::number(difficulty),
            QStringLiteral("--anzahl"),        QString::number(count),
            QStringLiteral("--ausgabe"),       out};
}

// qFail marks the running test as failed but does not leave it, so callers go on with an empty
// string. The tool's exit code is not looked at: a file pdfinfo cannot read shows up as -1 from
// PageCount.
QString Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        QTest::qFail(qPrintable(tool + QStringLiteral(" did not run: scripts/setup installs "
                                                      "poppler-utils")),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(Poppler(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Pages count from 1; 0 or less takes the whole document. The final "-" sends the text to standard
// output, where Poppler picks it up.
QString PageText(const QString& pdf, int page) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) {
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    }
    return Poppler(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

// pdftoppm wants dots per inch, so 10 dots per millimetre become 254. Smoothing is off because
// blended thin lines could turn too light for Dark. Page numbers in the file names are padded to
// equal width, so sorting by name gives page order.
std::vector<QImage> RenderPages(const QString& pdf, double dotsPerMm) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    Poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerMm * 25.4), QStringLiteral("-gray"),
             QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
             QStringLiteral("no"), pdf, prefix});
    std::vector<QImage> pages;
    for (const QString& file :
         QDir(dir.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name)) {
        pages.push_back(QImage(dir.filePath(file)));
    }
    return pages;
}

// The region must lie on the page: pixels beyond it come back as zero, which Dark takes for ink.
QImage Crop(const QImage& page, const QRectF& mm, double dotsPerMm) {
    return page.copy(qRound(mm.left() * dotsPerMm), qRound(mm.top() * dotsPerMm),
                     qRound(mm.width() * dotsPerMm), qRound(mm.height() * dotsPerMm));
}

// Offsets and sizes are pixels of the rendered page, rounded as in Crop. With -singlefile no page
// number is added to the name, so the result can be loaded directly.
QImage RenderRegion(const QString& pdf, int page, const QRectF& mm, double dotsPerMm) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("region"));
    const auto pixels = [&](double value) { return QString::number(qRound(value * dotsPerMm)); };
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"),
                                         QString::number(dotsPerMm * 25.4),
                                         QStringLiteral("-gray"),
                                         QStringLiteral("-aa"),
                                         QStringLiteral("no"),
                                         QStringLiteral("-aaVector"),
                                         QStringLiteral("no"),
                                         QStringLiteral("-singlefile"),
                                         QStringLiteral("-f"),
                                         QString::number(page),
                                         QStringLiteral("-l"),
                                         QString::number(page),
                                         QStringLiteral("-x"),
                                         pixels(mm.left()),
                                         QStringLiteral("-y"),
                                         pixels(mm.top()),
                                         QStringLiteral("-W"),
                                         pixels(mm.width()),
                                         QStringLiteral("-H"),
                                         pixels(mm.height()),
                                         pdf,
                                         prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

QRectF PanelRect(const TPlacedPanel& panel) {
    return {panel.Left, panel.Top, panel.Panel.Width * panel.EdgeMm,
            panel.Panel.Height * panel.EdgeMm};
}

QImage PaintedPanel(const TPlacedPanel& panel, double dotsPerMm) {
    const QRectF rect = PanelRect(panel);
    QImage image(qRound(rect.width() * dotsPerMm), qRound(rect.height() * dotsPerMm),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    TPage page;
    page.Panels.push_back(panel);
    QPainter painter(&image);
    // The shift is rounded to whole pixels as in RenderRegion. A panel at 20.04 mm and 10 dots per
    // millimetre starts at 200.4; shifting by 200 keeps the 0.4, so lines round as they do on the
    // page.
    painter.translate(-qRound(rect.left() * dotsPerMm), -qRound(rect.top() * dotsPerMm));
    PaintPage(painter, page, dotsPerMm);
    return image;
}

// The smaller of two shares counts: missing lines lower the first, extra lines the second. With 90
// of 100 expected and 150 of 200 actual pixels matched, the result is 0.75. An image without ink
// gives 0, even against another blank one.
double Alike(const QImage& expected, const QImage& actual) {
    int expectedInk = 0;
    int expectedFound = 0;
    int actualInk = 0;
    int actualFound = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (Dark(expected, x, y)) {
                ++expectedInk;
                expectedFound += DarkNear(actual, x, y) ? 1 : 0;
            }
            if (Dark(actual, x, y)) {
                ++actualInk;
                actualFound += DarkNear(expected, x, y) ? 1 : 0;
            }
        }
    }
    if (expectedInk == 0 || actualInk == 0) {
        return 0.0;
    }
    return std::min(double(expectedFound) / expectedInk, double(actualFound) / actualInk);
}

int DifferentInk(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
            // At most one of the two terms holds for a pixel, since ink in both images at the same
            // place matches; the sum counts pixels, not pairs.
            different +=
                (Dark(a, x, y) && !DarkNear(b, x, y)) + (Dark(b, x, y) && !DarkNear(a, x, y));
        }
    }
    return different;
}

// Keeps greys strictly between above and below, so a band of 100 to 200 picks out the grid's 150
// and skips black and white. Matches at 3, 4, 5 and 9 give the runs {3, 3} and {9, 1}. The row or
// column at must lie inside the image.
std::vector<TRunOfInk> InkRuns(const QImage& image, int at, bool column, int below, int above) {
    std::vector<TRunOfInk> runs;
    const int length = column ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        const int grey = qGray(column ? image.pixel(at, i) : image.pixel(i, at));
        if (grey >= below || grey <= above) {
            continue;
        }
        if (!runs.empty() && runs.back().Start + runs.back().Length == i) {
            ++runs.back().Length;
        } else {
            runs.push_back({i, 1});
        }
    }
    return runs;
}

} // namespace kubrix::worksheet::test
