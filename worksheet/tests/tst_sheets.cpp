// Sheets made on the command line as a teacher makes them, read back with poppler's tools: the
// sheet and its key apart with their own pages, what they draw where the plan puts it, the grid
// of cube edges and the line types measured on the page; the key of a Frontalriss drawn against
// the program's own picture.
#include "programs/ProgramPictures.h"
#include "programs/Programs.h"
#include "shell/pictures/PictureCatalog.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/render/SheetFile.h"
#include "worksheet/render/SheetPainter.h"
#include "worksheet/tests/SheetTools.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace kubrix;
using namespace kubrix::worksheet;
using namespace kubrix::worksheet::test;

Q_DECLARE_METATYPE(kubrix::worksheet::TTaskKind)
Q_DECLARE_METATYPE(kubrix::worksheet::TSheetSize)

namespace {

// A region shows the planned drawing when nearly all of the ink of either lies beside ink of the
// other. Measured: the planned drawing 0.99 and more, another choice of the same task 0.81 at
// most.
constexpr double kSame = 0.96;
// Pixels to the millimetre where lines are measured: a wide line is 10 pixels across.
constexpr double kFine = 20.0;
constexpr double kCoarse = 8.0;

// The centres of the grid's lines across the panel's first row of squares, in pixels from its
// frame's left side, kFine to the millimetre.
std::vector<double> GridColumns(const QString& pdf, int page, const TPlacedPanel& work) {
    const QImage region = RenderRegion(pdf, page, PanelRect(work), kFine);
    std::vector<double> columns;
    for (const TRunOfInk& run : InkRuns(region, qRound(work.EdgeMm * kFine / 2), false, 230, 100)) {
        columns.push_back(run.Centre());
    }
    return columns;
}

// The centres of the lines across the back wall of the corner a Frontalriss is drawn in, along
// its middle row, in pixels from the frame's left side, kFine to the millimetre.
std::vector<double> CornerWallColumns(const QString& pdf, int page, const TPlacedPanel& work,
                                      const TLevelBodies& level) {
    const double square = work.EdgeMm * kFine;
    const TCorner corner = CornerOf(level);
    const auto [left, row] = corner.At(0, level.Extents.Y, level.Extents.Z - 0.5);
    const auto [right, unused] = corner.At(level.Extents.X, level.Extents.Y, level.Extents.Z - 0.5);
    const QImage wall = RenderRegion(pdf, page, PanelRect(work), kFine);
    std::vector<double> columns;
    for (const TRunOfInk& run : InkRuns(wall, qRound(row * square), false, 230, 100)) {
        if (run.Centre() > left * square - 3 && run.Centre() < right * square + 3) {
            columns.push_back(run.Centre());
        }
    }
    return columns;
}

// Where a panel of the plan stands in the files: its page (from 1) and the panel.
struct TPlaced {
    int Page = 0;
    const TPlacedPanel* Panel = nullptr;
};

// The panels of the tasks' drawings in order, with the pages they are on in their file.
std::vector<TPlaced> PanelsOf(const std::vector<TPage>& pages, int firstPage = 1) {
    std::vector<TPlaced> panels;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const TPlacedPanel& panel : pages[p].Panels) {
            panels.push_back({firstPage + int(p), &panel});
        }
    }
    return panels;
}

// The picture of body k's Frontalriss in the program's Frontalriss exercise.
TPictureRef FrontalrissPicture(int program, int difficulty, int body) {
    const TSheetExercise exercise = FindExercise(program, TTaskKind::Frontalriss, difficulty);
    const TExerciseSetup& setup = *exercise.Setup;
    const std::string& control = setup.Strips.at(0).at(
        static_cast<std::size_t>(setup.Config.Selectors.at(0).CorrectIndex(body) - 1));
    for (const auto& [name, picture] : setup.Pictures) {
        if (name == control) {
            return picture;
        }
    }
    return {};
}

struct TSegment {
    double X1, Y1, X2, Y2;
    bool Hidden;
};

// Segments with their smaller end first, moved so that the lowest and leftmost point of them all
// lies at (0, 0), sorted.
std::vector<TSegment> Normalised(std::vector<TSegment> segments) {
    double left = 1e9;
    double top = 1e9;
    for (TSegment& s : segments) {
        if (std::pair(s.X2, s.Y2) < std::pair(s.X1, s.Y1)) {
            std::swap(s.X1, s.X2);
            std::swap(s.Y1, s.Y2);
        }
        left = std::min({left, s.X1, s.X2});
        top = std::min({top, s.Y1, s.Y2});
    }
    for (TSegment& s : segments) {
        s = {s.X1 - left, s.Y1 - top, s.X2 - left, s.Y2 - top, s.Hidden};
    }
    std::sort(segments.begin(), segments.end(), [](const TSegment& a, const TSegment& b) {
        return std::tie(a.X1, a.Y1, a.X2, a.Y2) < std::tie(b.X1, b.Y1, b.X2, b.Y2);
    });
    return segments;
}

} // namespace

class SheetsTest : public QObject {
    Q_OBJECT

private slots:
    void sheets_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<TTaskKind>("task");
        QTest::addColumn<int>("difficulty");
        for (const TProgram& registered : Programs()) {
            const int program = registered.Number;
            for (const TTaskKind task :
                 {TTaskKind::Frontalriss, TTaskKind::Normalriss, TTaskKind::FrontalrissZeichnen}) {
                for (int difficulty = 1; difficulty <= 2; ++difficulty) {
                    QTest::addRow("Kubrix %d %s %d", program, TaskName(task).c_str(), difficulty)
                        << program << task << difficulty;
                }
            }
        }
    }

    // Every program, task and difficulty: the sheet and its key in two files with their own page
    // numbers, the key naming its sheet; every drawing where the plan puts it. A Frontalriss task's
    // choices differ clearly from the right one. A drawing task's grid has one square per cube edge
    // on the page, and the key draws the answer on the same grid at the same place, its views on
    // the grid's lines.
    void sheets() {
        QFETCH(int, program);
        QFETCH(TTaskKind, task);
        QFETCH(int, difficulty);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        const QString keyPdf = dir.filePath(QStringLiteral("blatt-loesungen.pdf"));
        const TRun run = RunSheetMaker(MakerOptions(program, task, difficulty, 2, pdf)
                                       << QStringLiteral("--seed") << QStringLiteral("2025"));
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));

        const TSheetOptions options{
            program, task, difficulty, 2, 2025u, 1, TSheetSize::Mittel, true, TKeyPlace::Separate,
            ""};
        const TSheet sheet = PlanSheet(options, 2025u, kFixedDate);
        const TGroupSheet& group = sheet.Groups.front();
        const int pages = int(group.Pages.size());
        const int keyPages = int(group.KeyPages.size());
        QCOMPARE(PageCount(pdf), pages);
        QCOMPARE(PageCount(keyPdf), keyPages);
        const QString text = PageText(pdf);
        const QString key = PageText(keyPdf);
        const QString code = QString::fromStdString(sheet.Code);
        for (const QString& wanted : {QString::fromStdString(sheet.Title), QStringLiteral("Klasse"),
                                      QStringLiteral("Würfelkante %1 mm").arg(sheet.EdgeMm),
                                      QStringLiteral("Seite %1 von %1").arg(pages)}) {
            QVERIFY2(text.contains(wanted), qPrintable(wanted));
        }
        QVERIFY(!text.contains(QStringLiteral("Lösungen")));
        for (const QString& wanted :
             {QStringLiteral("Lösungen: "), QStringLiteral("Kubrix %1").arg(program),
              QStringLiteral("Schwierigkeit %1").arg(difficulty), QStringLiteral("--blatt ") + code,
              QStringLiteral("Seite %1 von %1").arg(keyPages)}) {
            QVERIFY2(key.contains(wanted), qPrintable(wanted));
        }

        const std::vector<QImage> sheetImages = RenderPages(pdf, kCoarse);
        const std::vector<QImage> keyImages = RenderPages(keyPdf, kCoarse);
        QCOMPARE(int(sheetImages.size()), pages);
        QCOMPARE(int(keyImages.size()), keyPages);
        const auto region = [&](const std::vector<QImage>& images, const TPlaced& placed) {
            return Crop(images.at(std::size_t(placed.Page - 1)), PanelRect(*placed.Panel), kCoarse);
        };
        const std::vector<TPlaced> panels = PanelsOf(group.Pages);
        for (const TPlaced& placed : panels) {
            const double alike =
                Alike(PaintedPanel(*placed.Panel, kCoarse), region(sheetImages, placed));
            QVERIFY2(alike > kSame, qPrintable(QString::number(alike)));
        }
        if (task == TTaskKind::Frontalriss) {
            for (const TTask& planned : group.Tasks) {
                QVERIFY(key.contains(QRegularExpression(QStringLiteral("%1\\.\\s+Nummer %2")
                                                            .arg(planned.Number)
                                                            .arg(planned.RightChoice))));
                // The given views, then the choices in order.
                const auto given =
                    std::find_if(panels.begin(), panels.end(),
                                 [&](const TPlaced& p) { return p.Panel->Panel == planned.Given; });
                QVERIFY(given != panels.end());
                const auto choiceImage = [&](int choice) {
                    return region(sheetImages, *(given + choice));
                };
                // At least a cube edge of line more or less than the right one.
                const QImage right = choiceImage(planned.RightChoice);
                for (int choice = 1; choice <= kChoiceCount; ++choice) {
                    if (choice != planned.RightChoice) {
                        const int different = DifferentInk(right, choiceImage(choice));
                        QVERIFY2(different >= sheet.EdgeMm * kCoarse,
                                 qPrintable(QStringLiteral("task %1, choice %2: %3 pixels")
                                                .arg(planned.Number)
                                                .arg(choice)
                                                .arg(different)));
                    }
                }
            }
            return;
        }
        const std::vector<TPlaced> answers = PanelsOf(group.KeyPages);
        QCOMPARE(answers.size(), panels.size());
        for (const TTask& planned : group.Tasks) {
            // The given drawing, then the one to draw in.
            const auto work = panels.begin() + (planned.Number - 1) * 2 + 1;
            QVERIFY(work->Panel->Panel == planned.Work);
            const TPlaced& answer = answers[std::size_t(work - panels.begin())];
            QVERIFY(answer.Panel->Panel == planned.Solution);
            QCOMPARE(answer.Page, work->Page);
            QCOMPARE(PanelRect(*answer.Panel), PanelRect(*work->Panel));
            QVERIFY(Alike(PaintedPanel(*answer.Panel, kCoarse), region(keyImages, answer)) > kSame);
            const double square = sheet.EdgeMm * kFine;
            if (task == TTaskKind::FrontalrissZeichnen) {
                // The corner's back wall: squares of a cube edge, across its middle row.
                const TLevelBodies& level = LevelBodies(program, difficulty);
                const std::vector<double> columns =
                    CornerWallColumns(pdf, work->Page, *work->Panel, level);
                QCOMPARE(int(columns.size()), level.Extents.X + 1);
                for (std::size_t i = 1; i < columns.size(); ++i) {
                    QVERIFY2(std::abs(columns[i] - columns[i - 1] - square) <= 1.5,
                             qPrintable(QString::number(columns[i] - columns[i - 1])));
                }
                qInfo("task %d: a square of the corner's back wall measured %.3f mm, a cube edge "
                      "%d mm",
                      planned.Number, (columns.back() - columns.front()) / level.Extents.X / kFine,
                      sheet.EdgeMm);
                continue;
            }
            // The grid: a line every cube edge, the axes on its lines.
            const std::vector<double> grid = GridColumns(pdf, work->Page, *work->Panel);
            QVERIFY(grid.size() >= 3);
            QVERIFY2(std::abs(grid.front() - square) <= 1.5,
                     qPrintable(QString::number(grid.front())));
            double squares = 0;
            for (std::size_t i = 1; i < grid.size(); ++i) {
                const double step = grid[i] - grid[i - 1];
                const bool axis = std::abs(step - 2 * square) <= 1.5;
                QVERIFY2(
                    std::abs(step - square) <= 1.5 || axis,
                    qPrintable(QStringLiteral("%1 pixels, a cube edge %2").arg(step).arg(square)));
                squares += axis ? 2 : 1;
            }
            qInfo("task %d: a grid square measured %.3f mm, a cube edge %d mm", planned.Number,
                  (grid.back() - grid.front()) / squares / kFine, sheet.EdgeMm);
            // The answer's vertical edges on the grid's columns.
            const QImage solved =
                RenderRegion(keyPdf, answer.Page, PanelRect(*answer.Panel), kFine);
            int onGrid = 0;
            for (const TPanelLine& line : planned.Solution.Lines) {
                if (line.Ink != TInk::Visible || line.X1 != line.X2 ||
                    std::abs(line.Y2 - line.Y1) < 1) {
                    continue;
                }
                // Half a square along it: no other edge runs across there.
                const int row = qRound((std::min(line.Y1, line.Y2) + 0.5) * square);
                const double near = line.X1 * square;
                const std::vector<TRunOfInk> runs = InkRuns(solved, row, false, 100);
                QVERIFY(!runs.empty());
                const TRunOfInk edge = *std::min_element(
                    runs.begin(), runs.end(), [&](const TRunOfInk& a, const TRunOfInk& b) {
                        return std::abs(a.Centre() - near) < std::abs(b.Centre() - near);
                    });
                const double column = std::round(edge.Centre() / square) * square;
                QVERIFY2(std::abs(edge.Centre() - column) <= 1.5 &&
                             std::find_if(grid.begin(), grid.end(),
                                          [&](double g) {
                                              return std::abs(g - edge.Centre()) <= 1.5;
                                          }) != grid.end(),
                         qPrintable(QStringLiteral("edge at %1 pixels").arg(edge.Centre())));
                ++onGrid;
            }
            QVERIFY(onGrid >= 2);
        }
    }

    void smallestDrawingGrid_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<TTaskKind>("task");
        QTest::addColumn<int>("difficulty");
        for (const TProgram& registered : Programs()) {
            for (const TTaskKind task : {TTaskKind::Normalriss, TTaskKind::FrontalrissZeichnen}) {
                for (int difficulty = 1; difficulty <= 2; ++difficulty) {
                    QTest::addRow("Kubrix %d %s %d", registered.Number, TaskName(task).c_str(),
                                  difficulty)
                        << registered.Number << task << difficulty;
                }
            }
        }
    }

    // The smallest size draws a drawing task's grid with squares of 5 mm at least, measured on
    // the paper (once 3 mm, too cramped to draw in by hand).
    void smallestDrawingGrid() {
        QFETCH(int, program);
        QFETCH(TTaskKind, task);
        QFETCH(int, difficulty);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        QCOMPARE(RunSheetMaker(MakerOptions(program, task, difficulty, 1, pdf)
                               << QStringLiteral("--seed") << QStringLiteral("3")
                               << QStringLiteral("--groesse") << QStringLiteral("klein"))
                     .Status,
                 0);
        const TSheet sheet = PlanSheet(
            {program, task, difficulty, 1, 3u, 1, TSheetSize::Klein, true, TKeyPlace::Separate, ""},
            3u, kFixedDate);
        const TPlacedPanel& work = sheet.Groups.front().Pages.front().Panels.at(1);
        QVERIFY(work.Panel == sheet.Groups.front().Tasks.front().Work);
        const std::vector<double> lines =
            task == TTaskKind::Normalriss
                ? GridColumns(pdf, 1, work)
                : CornerWallColumns(pdf, 1, work, LevelBodies(program, difficulty));
        QVERIFY(lines.size() >= 3);
        double smallest = 1e9;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            smallest = std::min(smallest, (lines[i] - lines[i - 1]) / kFine);
        }
        QVERIFY2(smallest >= 5.0 - 1.5 / kFine,
                 qPrintable(QStringLiteral("a square of %1 mm").arg(smallest)));
    }

    void pagesFilledOnPaper_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<TTaskKind>("task");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<TSheetSize>("size");
        QTest::newRow("Kubrix 2 frontalriss 1 gross")
            << 2 << TTaskKind::Frontalriss << 1 << TSheetSize::Gross;
        QTest::newRow("Kubrix 1 normalriss 2 mittel")
            << 1 << TTaskKind::Normalriss << 2 << TSheetSize::Mittel;
        QTest::newRow("Kubrix 3 frontalriss-zeichnen 1 klein")
            << 3 << TTaskKind::FrontalrissZeichnen << 1 << TSheetSize::Klein;
    }

    // On the paper, a page but the last leaves more than a quarter of its room below the last
    // ink only where no later task fits in it.
    void pagesFilledOnPaper() {
        QFETCH(int, program);
        QFETCH(TTaskKind, task);
        QFETCH(int, difficulty);
        QFETCH(TSheetSize, size);
        constexpr int kCount = 8;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        QCOMPARE(RunSheetMaker(MakerOptions(program, task, difficulty, kCount, pdf)
                               << QStringLiteral("--seed") << QStringLiteral("5")
                               << QStringLiteral("--groesse")
                               << QString::fromStdString(SizeName(size)))
                     .Status,
                 0);
        const TSheetOptions options{program, task, difficulty,          kCount, 5u, 1,
                                    size,    true, TKeyPlace::Separate, ""};
        const TSheet sheet = PlanSheet(options, 5u, kFixedDate);
        const TGroupSheet& group = sheet.Groups.front();
        const std::vector<QImage> pages = RenderPages(pdf, kCoarse);
        QCOMPARE(pages.size(), group.Pages.size());
        QVERIFY(pages.size() > 2);
        constexpr double kContentBottom = 279.0;
        int laid = 0;
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
            const QImage& page = pages[p];
            int row = qRound(kContentBottom * kCoarse);
            const auto inked = [&](int y) {
                for (int x = 0; x < page.width(); ++x) {
                    if (qGray(page.pixel(x, y)) < 128) {
                        return true;
                    }
                }
                return false;
            };
            while (row > 0 && !inked(row)) {
                --row;
            }
            const double empty = kContentBottom - row / kCoarse;
            const double room = kContentBottom - (p == 0 ? 61.0 : 12.0);
            laid += int(std::count_if(
                group.Pages[p].Texts.begin(), group.Pages[p].Texts.end(), [](const TSheetText& t) {
                    return t.Style == TTextStyle::Number && t.Text.back() == '.';
                }));
            qInfo("page %d: %.1f mm of %.1f empty", int(p + 1), empty, room);
            if (empty <= room / 4) {
                continue;
            }
            for (std::size_t t = std::size_t(laid); t < group.Tasks.size(); ++t) {
                // The page's last row may end in a label band without ink.
                const double height = TaskSize(options, group.Tasks[t], sheet.EdgeMm).Height;
                QVERIFY2(height + 6.0 > empty - 4.5,
                         qPrintable(QStringLiteral("page %1: %2 mm empty, task %3 is %4 mm")
                                        .arg(p + 1)
                                        .arg(empty)
                                        .arg(t + 1)
                                        .arg(height)));
            }
        }
    }

    // Measured on the paper: visible edges 0.5 mm wide, hidden ones 0.25 mm, their dashes and
    // gaps where the plan puts them, 12 and 3 line widths long (stretched to end in a dash).
    void lineTypesOnPaper() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        QCOMPARE(RunSheetMaker(MakerOptions(2, TTaskKind::Normalriss, 1, 2, pdf)
                               << QStringLiteral("--seed") << QStringLiteral("7"))
                     .Status,
                 0);
        const TSheet sheet = PlanSheet({2, TTaskKind::Normalriss, 1, 2, 7u, 1, TSheetSize::Mittel,
                                        true, TKeyPlace::Separate, ""},
                                       7u, kFixedDate);
        const TPlacedPanel& frontalriss = sheet.Groups[0].Pages[0].Panels.at(0);
        const double edge = frontalriss.EdgeMm;
        const auto longest = [&](TInk ink) {
            const TPanelLine* found = nullptr;
            for (const TPanelLine& line : frontalriss.Panel.Lines) {
                if (line.Ink == ink && line.Y1 == line.Y2 &&
                    (found == nullptr ||
                     std::abs(line.X2 - line.X1) > std::abs(found->X2 - found->X1))) {
                    found = &line;
                }
            }
            return found;
        };
        const TPanelLine* visible = longest(TInk::Visible);
        const TPanelLine* hidden = longest(TInk::Hidden);
        QVERIFY(visible != nullptr && hidden != nullptr);
        const auto thickness = [&](double xMm, double yMm) {
            const QImage around = RenderRegion(pdf, 1, QRectF(xMm - 1, yMm - 2, 2, 4), kFine);
            const std::vector<TRunOfInk> runs = InkRuns(around, around.width() / 2, true, 128);
            return runs.size() == 1 ? runs.front().Length : -1;
        };
        const auto at = [&](double x, double y) {
            return QPointF(frontalriss.Left + x * edge, frontalriss.Top + y * edge);
        };
        const QPointF middle = at((visible->X1 + visible->X2) / 2, visible->Y1);
        // A line's edge may cover one more pixel row than its width.
        const int wide = thickness(middle.x(), middle.y());
        QVERIFY2(std::abs(wide - 0.5 * kFine) <= 1, qPrintable(QString::number(wide)));

        const QPointF from = at(std::min(hidden->X1, hidden->X2), hidden->Y1);
        const double length = std::abs(hidden->X2 - hidden->X1) * edge;
        const std::vector<std::pair<double, double>> dashes = Dashes(length);
        QVERIFY(dashes.size() >= 2);
        const int narrow = thickness(from.x() + (dashes[0].first + dashes[0].second) / 2, from.y());
        QVERIFY2(std::abs(narrow - 0.25 * kFine) <= 1, qPrintable(QString::number(narrow)));
        const QImage line = RenderRegion(pdf, 1, QRectF(from.x(), from.y() - 1, length, 2), kFine);
        const std::vector<TRunOfInk> runs = InkRuns(line, line.height() / 2, false, 128);
        // Where a visible edge crosses the hidden one, its ink lengthens a dash.
        std::vector<double> crossings;
        for (const TPanelLine& other : frontalriss.Panel.Lines) {
            const double low = std::min(other.Y1, other.Y2);
            const double high = std::max(other.Y1, other.Y2);
            if (other.Ink == TInk::Visible && low < hidden->Y1 && high > hidden->Y1) {
                const double x = other.X1 + (other.X2 - other.X1) * (hidden->Y1 - other.Y1) /
                                                (other.Y2 - other.Y1);
                crossings.push_back((x - std::min(hidden->X1, hidden->X2)) * edge * kFine);
            }
        }
        QCOMPARE(runs.size(), dashes.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            QVERIFY(std::abs(runs[i].Start - dashes[i].first * kFine) <= 1.5);
            const bool crossed = std::any_of(crossings.begin(), crossings.end(), [&](double x) {
                return x > runs[i].Start - kFine && x < runs[i].Start + runs[i].Length + kFine;
            });
            QVERIFY(crossed ||
                    std::abs(runs[i].Length - (dashes[i].second - dashes[i].first) * kFine) <= 2);
        }
        const double dash = runs[0].Length;
        const double gap = runs[1].Start - runs[0].Start - runs[0].Length;
        // 12 to 3 line widths; each end of a dash may cover a pixel more or less.
        QVERIFY2(dash / gap > 3.3 && dash / gap < 5.0,
                 qPrintable(QStringLiteral("dash %1, gap %2 pixels").arg(dash).arg(gap)));
        qInfo("measured: visible %.2f mm, hidden %.2f mm wide, dashes %.2f mm, gaps %.2f mm",
              wide / kFine, narrow / kFine, dash / kFine, gap / kFine);
    }

    // The key of a Frontalriss drawn in the corner is, line for line, the picture the program
    // shows of that body, moved; every body of every level.
    void cornerKeysAreTheProgramsFrontalrisse() {
        for (const TProgram& registered : Programs()) {
            const int program = registered.Number;
            const TPictureCatalog catalogue(PicturesOf(program));
            for (int difficulty = 1; difficulty <= 2; ++difficulty) {
                const TLevelBodies& level = LevelBodies(program, difficulty);
                const double unit = level.Drawing.FrontalUnitPx;
                for (int body = 1; body <= int(level.Bodies.size()); ++body) {
                    const TPictureRef ref = FrontalrissPicture(program, difficulty, body);
                    const std::optional<drawing::TDrawing> picture = catalogue.Drawing(ref);
                    QVERIFY2(picture.has_value(), ToString(ref).c_str());
                    const QSize size = catalogue.Find(ref)->size();
                    std::vector<TSegment> shown;
                    for (const drawing::TShape& shape : picture->Shapes) {
                        const drawing::TPixel a = shape.Points.at(0);
                        const drawing::TPixel b = shape.Points.at(1);
                        const bool border = (a.X == b.X && (a.X == 0 || a.X == size.width() - 1)) ||
                                            (a.Y == b.Y && (a.Y == 0 || a.Y == size.height() - 1));
                        if (!border) {
                            shown.push_back({double(a.X), double(a.Y), double(b.X), double(b.Y),
                                             shape.Style == drawing::TLineStyle::Hidden});
                        }
                    }
                    std::vector<TSegment> keyed;
                    for (const TPanelLine& line :
                         CornerPanel(level, &level.Bodies[std::size_t(body - 1)]).Lines) {
                        if (line.Ink == TInk::Visible || line.Ink == TInk::Hidden) {
                            keyed.push_back({line.X1 * unit, line.Y1 * unit, line.X2 * unit,
                                             line.Y2 * unit, line.Ink == TInk::Hidden});
                        }
                    }
                    shown = Normalised(shown);
                    keyed = Normalised(keyed);
                    QCOMPARE(keyed.size(), shown.size());
                    for (std::size_t i = 0; i < shown.size(); ++i) {
                        // The program rounds where a hidden piece meets a visible one to pixels.
                        QVERIFY2(std::abs(keyed[i].X1 - shown[i].X1) <= 0.5 &&
                                     std::abs(keyed[i].Y1 - shown[i].Y1) <= 0.5 &&
                                     std::abs(keyed[i].X2 - shown[i].X2) <= 0.5 &&
                                     std::abs(keyed[i].Y2 - shown[i].Y2) <= 0.5 &&
                                     keyed[i].Hidden == shown[i].Hidden,
                                 qPrintable(QString::fromStdString(ToString(ref)) +
                                            QStringLiteral(", line %1").arg(i)));
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(SheetsTest)
#include "tst_sheets.moc"
