#include "worksheet/tests/SheetTools.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace kubrix::worksheet::test {

namespace {

// A page pixel darker than this is ink; the grid's light grey is not.
constexpr int kInk = 128;
// Vector lines and the pixel drawer may round a line's edge to neighbouring pixels.
constexpr int kReach = 1;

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

// The ink of `expected` within `part`, compared with that of `actual` moved back by `shift`.
double AlikeIn(const QImage& expected, const QImage& actual, const QRect& part, QPoint shift) {
    int expectedInk = 0;
    int expectedFound = 0;
    int actualInk = 0;
    int actualFound = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (Dark(expected, x, y)) {
                ++expectedInk;
                expectedFound += DarkNear(actual, x + shift.x(), y + shift.y()) ? 1 : 0;
            }
            if (part.contains(x + shift.x(), y + shift.y()) &&
                Dark(actual, x + shift.x(), y + shift.y())) {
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

QRect InkBox(const QImage& image, const QRect& part) {
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (Dark(image, x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

TRun RunSheetMaker(const QStringList& args, qint64 fileSizeLimit) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(kFixedEpoch));
    // As from cron or a bare console: a sheet made there must not come with Qt's chatter.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    if (fileSizeLimit > 0) {
#ifdef Q_OS_UNIX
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
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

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

QString PageText(const QString& pdf, int page) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) {
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    }
    return Poppler(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

std::vector<QImage> RenderPages(const QString& pdf, const QString& folder) {
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    Poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kDotsPerMm * 25.4), QStringLiteral("-gray"),
             QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
             QStringLiteral("no"), pdf, prefix});
    std::vector<QImage> pages;
    QStringList files =
        QDir(folder).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        pages.push_back(QImage(QDir(folder).filePath(file)));
    }
    return pages;
}

QImage PanelPixels(const TPanel& panel, std::size_t from, double ratio,
                   const TPictureCatalog& pictures) {
    const TPoint origin = panel.Pictures.at(from).TopLeft;
    std::vector<std::pair<QImage, QPoint>> layers;
    QRect box;
    for (std::size_t i = from; i < panel.Pictures.size(); ++i) {
        const TPlacedPicture& picture = panel.Pictures[i];
        const QImage image =
            pictures.ImageFor(picture.Picture, ratio).convertToFormat(QImage::Format_Grayscale8);
        const QPoint at(qRound((picture.TopLeft.X - origin.X) * ratio),
                        qRound((picture.TopLeft.Y - origin.Y) * ratio));
        layers.emplace_back(image, at);
        box |= QRect(at, image.size());
    }
    QImage canvas(box.size(), QImage::Format_Grayscale8);
    canvas.fill(255);
    for (const auto& [image, at] : layers) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (Dark(image, x, y)) {
                    canvas.setPixel(at.x() + x, at.y() + y, 0);
                }
            }
        }
    }
    return canvas;
}

QImage PageRegion(const QImage& page, double left, double top, QSize size) {
    return page.copy(QRect(QPoint(qRound(left * kDotsPerMm), qRound(top * kDotsPerMm)), size));
}

double Alike(const QImage& expected, const QImage& actual) {
    return AlikeIn(expected, actual, expected.rect(), {0, 0});
}

double AlikeByParts(const QImage& expected, const QImage& actual, const std::vector<QRect>& parts) {
    double least = 1.0;
    for (const QRect& part : parts) {
        const QRect inExpected = InkBox(expected, part);
        const QRect inActual = InkBox(actual, part);
        if (inExpected.isEmpty() != inActual.isEmpty()) {
            return 0.0;
        }
        if (!inExpected.isEmpty()) {
            // Centres line up where corners may not: a line as wide as the scale rounds
            // differently from a vector line at either side.
            const QPoint shift(
                (inActual.left() + inActual.right() - inExpected.left() - inExpected.right()) / 2,
                (inActual.top() + inActual.bottom() - inExpected.top() - inExpected.bottom()) / 2);
            least = std::min(least, AlikeIn(expected, actual, part, shift));
        }
    }
    return least;
}

} // namespace kubrix::worksheet::test
