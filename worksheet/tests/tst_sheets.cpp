// Sheets made on the command line as a teacher makes them, read back with poppler's tools: their
// pages and texts, the right body's pictures where the answer key says, the same pages for the
// same seed, and bad options refused without leaving a file behind.
#include "worksheet/plan/Grid.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/render/SheetPictures.h"
#include "worksheet/tests/SheetTools.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kubrix;
using namespace kubrix::worksheet;
using namespace kubrix::worksheet::test;

Q_DECLARE_METATYPE(kubrix::worksheet::TTaskKind)

namespace {

// A region shows a picture when nearly all of the ink of either lies beside ink of the other.
// Measured: the right pictures 0.974 and more, the nearest miss 0.94 (Kubrix 3, whose bodies share
// views).
constexpr double kSame = 0.96;

QStringList Options(int program, TTaskKind task, int difficulty, int count, const QString& out) {
    return {QStringLiteral("--programm"),      QString::number(program),
            QStringLiteral("--aufgabe"),       QString::fromStdString(TaskName(task)),
            QStringLiteral("--schwierigkeit"), QString::number(difficulty),
            QStringLiteral("--anzahl"),        QString::number(count),
            QStringLiteral("--ausgabe"),       out};
}

// Where a panel stands on the sheet: its page and its place.
struct TFound {
    std::size_t Page = 0;
    std::size_t Index = 0;
    const TPlacedPanel* Placed = nullptr;
};

TFound FindPanel(const TSheet& sheet, const TPanel& panel, std::size_t fromPage) {
    for (std::size_t p = fromPage; p < sheet.Pages.size(); ++p) {
        const std::vector<TPlacedPanel>& panels = sheet.Pages[p].Panels;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (panels[i].Panel == panel) {
                return {p, i, &panels[i]};
            }
        }
    }
    return {};
}

// How alike the page shows `expected`'s pictures from `from` on where `placed`'s picture `from`
// lies.
double MatchPanel(const QImage& page, const TPlacedPanel& placed, const TPanel& expected,
                  std::size_t from, const TPictureCatalog& pictures) {
    const QImage pixels = PanelPixels(expected, from, placed.MmPerPixel * kDotsPerMm, pictures);
    const TPoint at = placed.Panel.Pictures.at(from).TopLeft;
    return Alike(pixels, PageRegion(page, placed.Left + at.X * placed.MmPerPixel,
                                    placed.Top + at.Y * placed.MmPerPixel, pixels.size()));
}

// How alike the views in a solved frame are to those in `expected`, whose first picture is a
// frame as large: view by view, each part of the frame between its axes and border compared on
// its own, since the windows place the same views a few pixels apart.
double MatchViews(const QImage& page, const TPlacedPanel& solved, const TPanel& expected,
                  const TPictureCatalog& pictures) {
    constexpr int kClear = 4; // picture pixels between a view and the frame's lines
    const double ratio = solved.MmPerPixel * kDotsPerMm;
    const QImage pixels = PanelPixels(expected, 0, ratio, pictures);
    const TPlacedPicture& frame = solved.Panel.Pictures.front();
    const QImage region =
        PageRegion(page, solved.Left + frame.TopLeft.X * solved.MmPerPixel,
                   solved.Top + frame.TopLeft.Y * solved.MmPerPixel, pixels.size());
    const QSize size = pictures.Find(frame.Picture)->size();
    const TFrameAxes axes =
        FrameAxes(*pictures.Drawing(frame.Picture), {size.width(), size.height()});
    const auto spans = [&](std::optional<int> axis, int length) {
        std::vector<std::pair<int, int>> spans;
        for (const auto& [from, to] :
             axis ? std::vector<std::pair<int, int>>{{0, *axis}, {*axis, length - 1}}
                  : std::vector<std::pair<int, int>>{{0, length - 1}}) {
            spans.emplace_back(qRound((from + kClear) * ratio), qRound((to - kClear) * ratio));
        }
        return spans;
    };
    std::vector<QRect> parts;
    for (const auto& [left, right] : spans(axes.Column, size.width())) {
        for (const auto& [top, bottom] : spans(axes.Row, size.height())) {
            parts.push_back(QRect(QPoint(left, top), QPoint(right, bottom)));
        }
    }
    return AlikeByParts(pixels, region, parts);
}

// The answer key as printed: task number -> number of the right Frontalriss.
QMap<int, int> PrintedKey(const QString& text) {
    QMap<int, int> key;
    const QRegularExpression entry(QStringLiteral("(\\d+)\\.\\s+Nummer (\\d+)"));
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        key.insert(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return key;
}

} // namespace

class SheetsTest : public QObject {
    Q_OBJECT

private slots:
    void sheets_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<TTaskKind>("task");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("count");
        // Enough tasks for two task pages and answers beyond one row.
        QTest::newRow("Kubrix 1 Frontalriss, store pictures on frames")
            << 1 << TTaskKind::Frontalriss << 2 << 3;
        QTest::newRow("Kubrix 1 Normalriss, axis frame") << 1 << TTaskKind::Normalriss << 1 << 3;
        QTest::newRow("Kubrix 2 Frontalriss") << 2 << TTaskKind::Frontalriss << 1 << 3;
        QTest::newRow("Kubrix 2 Normalriss, three views") << 2 << TTaskKind::Normalriss << 2 << 3;
        QTest::newRow("Kubrix 3 Frontalriss, shared views")
            << 3 << TTaskKind::Frontalriss << 2 << 3;
        QTest::newRow("Kubrix 3 Normalriss, accepted candidates")
            << 3 << TTaskKind::Normalriss << 2 << 5;
    }

    // The sheet's pages and texts, and on its pages: each task's given pictures are its body's;
    // in a Frontalriss task the choice the key names is that body's Frontalriss and no other
    // choice is; in a Normalriss task the solved frame shows the views the program's Frontalriss
    // exercise gives for the body, and not those of another body.
    void sheets() {
        QFETCH(int, program);
        QFETCH(TTaskKind, task);
        QFETCH(int, difficulty);
        QFETCH(int, count);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        const TRun run = RunSheetMaker(Options(program, task, difficulty, count, pdf)
                                       << QStringLiteral("--seed") << QStringLiteral("2025"));
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));

        const TSheet sheet =
            PlanSheet({program, task, difficulty, count, 2025u, ""}, 2025u, kFixedDate);
        const auto pages = static_cast<int>(sheet.Pages.size());
        QCOMPARE(PageCount(pdf), pages);
        QVERIFY(pages >= 3);
        const QString text = PageText(pdf);
        for (const QString& wanted :
             {QString::fromStdString(sheet.Title), QStringLiteral("Name"), QStringLiteral("Klasse"),
              QStringLiteral("Lösungen"), QString::fromLatin1(kFixedDate),
              QStringLiteral("Seed 2025"), QStringLiteral("Seite %1 von %1").arg(pages)}) {
            QVERIFY2(text.contains(wanted), qPrintable(wanted));
        }
        QVERIFY(!PageText(pdf, 1).contains(QStringLiteral("Lösungen")));
        QVERIFY(PageText(pdf, int(sheet.FirstAnswerPage) + 1).contains(QStringLiteral("Lösungen")));

        QTemporaryDir renders;
        const std::vector<QImage> images = RenderPages(pdf, renders.path());
        QCOMPARE(int(images.size()), pages);
        const TSheetPictures pictures;
        const TPictureCatalog& catalogue = pictures.Of(program);
        const TSheetExercise frontal = FindExercise(program, TTaskKind::Frontalriss, difficulty);
        const TSheetExercise normal = FindExercise(program, TTaskKind::Normalriss, difficulty);
        const QMap<int, int> key = PrintedKey(PageText(pdf, int(sheet.FirstAnswerPage) + 1));
        for (const TTask& body : sheet.Tasks) {
            const QString where =
                QStringLiteral("task %1, body %2").arg(body.Number).arg(body.Body);
            const int other = body.Body % BodyCount(program, difficulty) + 1;
            if (task == TTaskKind::Frontalriss) {
                const TFound given = FindPanel(sheet, GivenPanel(frontal, body.Body), 0);
                QVERIFY2(given.Placed != nullptr, qPrintable(where));
                const QImage& page = images[given.Page];
                QVERIFY2(MatchPanel(page, *given.Placed, given.Placed->Panel, 0, catalogue) > kSame,
                         qPrintable(where));
                QVERIFY2(key.contains(body.Number), qPrintable(where));
                const TPanel right = CandidatePanel(frontal, 0, body.Body);
                // The choices follow the given views on the page, numbered in order.
                for (int choice = 1; choice <= kChoiceCount; ++choice) {
                    const TPlacedPanel& placed =
                        sheet.Pages[given.Page].Panels.at(given.Index + std::size_t(choice));
                    const double match = MatchPanel(page, placed, right, 0, catalogue);
                    QVERIFY2(choice == key[body.Number] ? match > kSame : match < kSame,
                             qPrintable(where +
                                        QStringLiteral(", choice %1: %2").arg(choice).arg(match)));
                }
            } else {
                const TFound given = FindPanel(sheet, GivenPanel(normal, body.Body), 0);
                QVERIFY2(given.Placed != nullptr, qPrintable(where));
                QVERIFY2(MatchPanel(images[given.Page], *given.Placed, given.Placed->Panel, 0,
                                    catalogue) > kSame,
                         qPrintable(where));
                const TFound solved =
                    FindPanel(sheet, SolvedSheetPanel(normal, body.Body), sheet.FirstAnswerPage);
                QVERIFY2(solved.Placed != nullptr, qPrintable(where));
                const QImage& page = images[solved.Page];
                QVERIFY2(MatchPanel(page, *solved.Placed, solved.Placed->Panel, 0, catalogue) >
                             kSame,
                         qPrintable(where));
                const double right =
                    MatchViews(page, *solved.Placed, GivenPanel(frontal, body.Body), catalogue);
                const double wrong =
                    MatchViews(page, *solved.Placed, GivenPanel(frontal, other), catalogue);
                QVERIFY2(right > kSame && wrong < kSame,
                         qPrintable(
                             where +
                             QStringLiteral(": %1, body %2: %3").arg(right).arg(other).arg(wrong)));
            }
        }
    }

    // The seed makes the sheet: the same seed the same pages, another seed other bodies; a
    // sheet made without one prints the seed that makes it again.
    void seedRepeatsTheSheet() {
        QTemporaryDir dir;
        const auto make = [&](const QString& name, const QStringList& seed) {
            const QString pdf = dir.filePath(name);
            const TRun run = RunSheetMaker(Options(2, TTaskKind::Normalriss, 1, 4, pdf) << seed);
            return run.Status == 0 ? pdf : QString();
        };
        const auto pages = [&](const QString& pdf) {
            QTemporaryDir renders;
            std::vector<QImage> images = RenderPages(pdf, renders.path());
            return images;
        };
        const QString unseeded = make(QStringLiteral("ohne.pdf"), {});
        QVERIFY(!unseeded.isEmpty());
        const QRegularExpressionMatch printed =
            QRegularExpression(QStringLiteral("Seed (\\d+)")).match(PageText(unseeded, 1));
        QVERIFY(printed.hasMatch());
        const QString again =
            make(QStringLiteral("wieder.pdf"), {QStringLiteral("--seed"), printed.captured(1)});
        const QString other =
            make(QStringLiteral("anders.pdf"),
                 {QStringLiteral("--seed"), QString::number(printed.captured(1).toUInt() ^ 1u)});
        QVERIFY(!again.isEmpty() && !other.isEmpty());

        const std::vector<QImage> first = pages(unseeded);
        QVERIFY(!first.empty());
        QVERIFY(first == pages(again));
        QCOMPARE(PageText(again), PageText(unseeded));
        QVERIFY(first != pages(other));
    }

    void badOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("usage");
        const QString out = QStringLiteral("blatt.pdf");
        QTest::newRow("unknown program")
            << (QStringList{QStringLiteral("--programm"), QStringLiteral("4")}
                << Options(1, TTaskKind::Frontalriss, 1, 3, out).mid(2))
            << QStringLiteral("Unbekanntes Programm") << true;
        QStringList task = Options(1, TTaskKind::Frontalriss, 1, 3, out);
        task[3] = QStringLiteral("seitenriss");
        QTest::newRow("unknown task") << task << QStringLiteral("Unbekannte Aufgabe") << true;
        QTest::newRow("more bodies than the hard level of Kubrix 2 has")
            << Options(2, TTaskKind::Normalriss, 2, 9, out)
            << QStringLiteral("Kubrix 2 hat in Schwierigkeit 2 8 Körper") << true;
        QTest::newRow("folder that does not exist")
            << Options(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("fehlt/blatt.pdf"))
            << QStringLiteral("Den Ordner") << false;
        QTest::newRow("folder that is a file")
            << Options(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("datei/blatt.pdf"))
            << QStringLiteral("Den Ordner") << false;
        QTest::newRow("output that is a folder")
            << Options(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("ordner"))
            << QStringLiteral("ist ein Ordner") << false;
        // Once reported as a write that broke off, though nothing could be created.
        QTest::newRow("name too long for the file system")
            << Options(3, TTaskKind::Normalriss, 1, 2,
                       QString(260, QLatin1Char('x')) + QStringLiteral(".pdf"))
            << QStringLiteral("kann nicht angelegt werden: der Name ist zu lang") << false;
    }

    // Refused with a German message and status 2; nothing is written, no temporary file stays.
    void badOptions() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(bool, usage);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
        QFile file(dir.filePath(QStringLiteral("datei")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const int out = int(args.indexOf(QStringLiteral("--ausgabe"))) + 1;
        args[out] = dir.filePath(args[out]);

        const TRun run = RunSheetMaker(args);
        QCOMPARE(run.Status, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QCOMPARE(run.Err.contains(QStringLiteral("Aufruf: kubrix-arbeitsblatt")), usage);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("datei"), QStringLiteral("ordner")}));
        QVERIFY(QDir(dir.filePath(QStringLiteral("ordner"))).isEmpty());
    }

    // A disk that fills up while the sheet is written: the earlier sheet stays as it was and no
    // half-written one or temporary file is left beside it.
    void fullDiskKeepsTheEarlierSheet() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        QCOMPARE(RunSheetMaker(Options(1, TTaskKind::Frontalriss, 1, 1, pdf)).Status, 0);
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray bytes = earlier.readAll();
        earlier.close();

        const TRun run = RunSheetMaker(Options(1, TTaskKind::Normalriss, 2, 20, pdf), 4096);
        QCOMPARE(run.Status, 2);
        QVERIFY2(run.Err.contains(QStringLiteral("kann nicht vollständig geschrieben werden")),
                 qPrintable(run.Err));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("blatt.pdf")});
    }
};

QTEST_GUILESS_MAIN(SheetsTest)
#include "tst_sheets.moc"
