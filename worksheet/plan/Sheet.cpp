/*
 * Plans the pages of a worksheet and of its key, in millimetres, as texts, panels and writing
 * lines. PlanSheet draws the bodies and tasks from a seed, and LaySheet turns them into pages for
 * each group. A task first becomes a box, a size together with a function that paints it, so that
 * Flow can find its place before its page exists. FillingOrder runs the same Flow to choose the
 * order of the tasks, so its choice holds when the boxes are laid. Headers and footers are added
 * last, as they need finished pages.
 */
#include "worksheet/plan/Sheet.h"

#include "engine/rules/Random.h"
#include "programs/Programs.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace kubrix::worksheet {

namespace {

// Places and sizes on the page are in millimetres, measured from its top-left corner. The ones
// below build on each other, so moving one moves what follows it.
constexpr double kMarginSide = 15.0;
constexpr double kMarginTop = 12.0;
constexpr double kFooterTop = kPageHeight - 14.0;
constexpr double kContentBottom = kFooterTop - 4.0;
constexpr double kRight = kPageWidth - kMarginSide;
constexpr double kTextWidth = kRight - kMarginSide;
constexpr double kGap = 6.0;
constexpr double kLineHeight = 6.0;
constexpr double kTitleHeight = 10.0;
// The first page's header, the same on the sheet and on its key, so that their tasks stand in
// the same places.
constexpr double kHeaderLine2 = kMarginTop + kTitleHeight;
// The header lines come to 22, 34 and 46 mm and the content starts at 61 mm. A change here alters
// how many tasks the first page holds, and with it the edges EdgesMm picks.
constexpr double kHeaderLine3 = kHeaderLine2 + kLineHeight + 6.0;
constexpr double kHeaderLine4 = kHeaderLine3 + kLineHeight + 6.0;
constexpr double kInstructionHeight = 11.0; // two lines
constexpr double kContentTop = kHeaderLine4 + kInstructionHeight + 4.0;
// The task's number (and points) stand in a column of their own left of its panels.
constexpr double kNumberColumn = 10.0;
// View names above or below a frame.
constexpr double kLabelBand = 4.5;
constexpr double kLabelWidth = 30.0;
constexpr double kChoiceCaption = 5.0;
constexpr double kChoiceGap = 4.0;
constexpr double kKeyWidth = 40.0;

// Millimetres per cube edge to choose from, and how many tasks a page holds at each size. A
// body is recognised at 3 mm, but drawn by hand in squares that small its depth steps come to
// little more than a millimetre.
constexpr int kSmallestEdge = 3;
constexpr int kSmallestDrawingEdge = 5;
constexpr int kLargestEdge = 8;
// Indexed by the sheet's size option: the first size asks for four tasks on a page, the last for
// two.
constexpr std::array<int, 3> kTasksPerPage{4, 3, 2};

constexpr const char* kDot = "  \u00B7  ";

// What a box puts on its page at its place.
using TPaint = std::function<void(TPage& page, double left, double top)>;

// The paint function refers to its task and panels by reference, so these must stay in place until
// the box has been painted.
struct TContentBox {
    TFlowBox Box;
    TPaint Paint;
};

void AddText(TPage& page, std::string text, TMmRect rect, TTextStyle style,
             TTextAlign align = TTextAlign::Left) {
    page.Texts.push_back({std::move(text), rect, style, align});
}

bool LabelsAt(const TPanel& panel, bool below) {
    return std::any_of(panel.Labels.begin(), panel.Labels.end(),
                       [&](const TPanelLabel& label) { return label.Below == below; });
}

double BandAbove(const TPanel& panel) {
    return LabelsAt(panel, false) ? kLabelBand : 0.0;
}

// Counts a label band only on a side that has labels, as PlacePanel needs no room there otherwise.
double HeightOf(const TPanel& panel, double edge) {
    return BandAbove(panel) + panel.Height * edge + (LabelsAt(panel, true) ? kLabelBand : 0.0);
}

// The panel's frame at (left, frameTop), its labels above and below it.
void PlacePanel(TPage& page, const TPanel& panel, double left, double frameTop, double edge) {
    page.Panels.push_back({panel, left, frameTop, edge});
    for (const TPanelLabel& label : panel.Labels) {
        // A label below starts half a millimetre under the frame; one above ends where the frame
        // begins. Its X is in cube edges and scales with the panel: 5 at an edge of 6 mm lies 30
        // mm from the frame's left side.
        const double top =
            label.Below ? frameTop + panel.Height * edge + 0.5 : frameTop - kLabelBand;
        AddText(page, label.Text, {left + label.X * edge, top, kLabelWidth, kLabelBand},
                TTextStyle::Label);
    }
}

std::string ChoiceText(std::size_t number) {
    std::string text = "(";
    text += std::to_string(number);
    text += ")";
    return text;
}

void AddNumber(TPage& page, const TTask& task, bool points, double left, double top) {
    AddText(page, std::to_string(task.Number) + ".", {left, top, kNumberColumn, kLineHeight},
            TTextStyle::Number);
    // The points stand one line below the number. The number column has a fixed width, so neither
    // the number nor the points change the size of a box.
    if (points) {
        AddText(page, std::to_string(task.Points) + " P.",
                {left, top + kLineHeight, kNumberColumn, kLineHeight}, TTextStyle::Small);
    }
}

// The given views left, the choices right of them: in one row where they fit the page's width,
// else in two.
TContentBox FrontalrissTaskBox(const TTask& task, double edge, bool points) {
    // The first choice sets the cell size for every choice, so there must be at least one and the
    // others should be no larger.
    const TPanel& choice = task.Choices.front();
    const double cellWidth = choice.Width * edge;
    const double cellHeight = kChoiceCaption + choice.Height * edge;
    const double choicesLeft = kNumberColumn + task.Given.Width * edge + kGap;
    // The width of the whole box with that many choices side by side: the gaps lie between the
    // choices only, one fewer than the columns.
    const auto widthWith = [&](std::size_t columns) {
        return choicesLeft + double(columns) * cellWidth + double(columns - 1) * kChoiceGap;
    };
    const std::size_t columns =
        widthWith(task.Choices.size()) <= kTextWidth ? task.Choices.size() : 2;
    // Rounds up, so a last row that is not full still counts: four choices in two columns make 2
    // rows, five make 3.
    const std::size_t rows = (task.Choices.size() + columns - 1) / columns;
    return {
        {widthWith(columns), std::max(HeightOf(task.Given, edge),
                                      double(rows) * cellHeight + double(rows - 1) * kChoiceGap)},
        [&task, edge, points, cellWidth, cellHeight, choicesLeft, columns](TPage& page, double left,
                                                                           double top) {
            AddNumber(page, task, points, left, top);
            PlacePanel(page, task.Given, left + kNumberColumn, top + BandAbove(task.Given), edge);
            for (std::size_t i = 0; i < task.Choices.size(); ++i) {
                // Fills row by row: with two columns the choice at index 3 goes to column 1 of row
                // 1, and its caption reads (4).
                const double x = left + choicesLeft +
                                 static_cast<double>(i % columns) * (cellWidth + kChoiceGap);
                const double y = top + static_cast<double>(i / columns) * (cellHeight + kChoiceGap);
                AddText(page, ChoiceText(i + 1), {x, y, cellWidth, kChoiceCaption},
                        TTextStyle::Number, TTextAlign::Centre);
                // The frame starts below the caption; cellHeight includes both.
                PlacePanel(page, task.Choices[i], x, y + kChoiceCaption, edge);
            }
        }};
}

// The given panel left, the panel drawn in right, their frames' tops in line; on the key the
// same with the answer drawn in.
TContentBox DrawingTaskBox(const TTask& task, const TPanel& drawn, double edge, bool points) {
    const double workLeft = kNumberColumn + task.Given.Width * edge + 2 * kGap;
    // The taller of the two label bands goes above both frames, so that their tops stay in line
    // even if only one panel has labels there.
    const double band = std::max(BandAbove(task.Given), BandAbove(drawn));
    // The part from the frames' tops down is compared without the bands, and the common band is
    // added once. Taking the larger full height would fall short when one panel has the label
    // above and the other reaches further down.
    const double height = std::max(HeightOf(task.Given, edge) - BandAbove(task.Given),
                                   HeightOf(drawn, edge) - BandAbove(drawn)) +
                          band;
    return {{workLeft + drawn.Width * edge, height},
            [&task, &drawn, edge, points, workLeft, band](TPage& page, double left, double top) {
                AddNumber(page, task, points, left, top);
                PlacePanel(page, task.Given, left + kNumberColumn, top + band, edge);
                PlacePanel(page, drawn, left + workLeft, top + band, edge);
            }};
}

// The key to a choice task needs only the right number, so its boxes are small and several can
// share a row.
TContentBox KeyListBox(const TTask& task) {
    return {{kKeyWidth, kLineHeight}, [&task](TPage& page, double left, double top) {
                AddText(page, std::to_string(task.Number) + ".",
                        {left, top, kNumberColumn, kLineHeight}, TTextStyle::Number);
                AddText(page, "Nummer " + std::to_string(task.RightChoice),
                        {left + kNumberColumn, top, kKeyWidth - kNumberColumn, kLineHeight},
                        TTextStyle::Text);
            }};
}

TContentBox TaskBox(TTaskKind kind, const TTask& task, double edge, bool points) {
    return kind == TTaskKind::Frontalriss ? FrontalrissTaskBox(task, edge, points)
                                          : DrawingTaskBox(task, task.Work, edge, points);
}

// For drawing tasks this is the task's own box with the solution in place of the work panel. As
// long as both panels have the same size and labels, key and sheet get the same layout, which a
// key printed on a transparency needs.
TContentBox KeyBox(TTaskKind kind, const TTask& task, double edge, bool points) {
    return kind == TTaskKind::Frontalriss ? KeyListBox(task)
                                          : DrawingTaskBox(task, task.Solution, edge, points);
}

// The first page starts below the header, later pages at the top margin.
TFlowArea ContentArea() {
    return {kMarginSide, kRight, kContentTop, kMarginTop, kContentBottom, kGap};
}

// Lays the boxes out on new pages.
std::vector<TPage> Lay(const std::vector<TContentBox>& boxes) {
    std::vector<TFlowBox> sizes;
    for (const TContentBox& box : boxes) {
        sizes.push_back(box.Box);
    }
    const std::vector<TFlowPlace> places = Flow(sizes, ContentArea());
    // There is one page even without boxes, because the headers are written to the first page.
    std::vector<TPage> pages(1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Pages are added as places call for them. Flow can leave the first page empty when the
        // first box is too tall for it, so more than the next page may be needed.
        if (pages.size() <= places[i].Page) {
            pages.resize(places[i].Page + 1);
        }
        boxes[i].Paint(pages[places[i].Page], places[i].Left, places[i].Top);
    }
    return pages;
}

// The tasks in the order that fills the pages fullest, numbered from 1 in that order.
std::vector<TTask> InFillingOrder(const TSheetOptions& options, std::vector<TTask> tasks,
                                  double edge) {
    std::vector<TFlowBox> sizes;
    for (const TTask& task : tasks) {
        // Measured before the tasks are numbered, which is fine as the number does not affect the
        // size.
        sizes.push_back(TaskSize(options, task, edge));
    }
    std::vector<TTask> ordered;
    for (const std::size_t i : FillingOrder(sizes, ContentArea())) {
        // Each index occurs once in the filling order, so no task is moved from twice. The number
        // is set after the task is appended and so starts at 1.
        ordered.push_back(std::move(tasks[i]));
        ordered.back().Number = static_cast<int>(ordered.size());
    }
    return ordered;
}

// How many of these boxes a page holds, below the header and below the top margin.
std::array<std::size_t, 2> PerPage(TFlowBox box) {
    // Eight boxes are enough to tell whether a page holds the at most four tasks asked for; a
    // count of 8 can mean more.
    const std::vector<TFlowBox> boxes(8, box);
    std::array<std::size_t, 2> counts{};
    for (const double top : {kContentTop, kMarginTop}) {
        TFlowArea area = ContentArea();
        // Flow counts the first page only, so the later pages are measured by letting it start at
        // the top margin.
        area.FirstTop = top;
        const std::vector<TFlowPlace> places = Flow(boxes, area);
        // Index 0 is the page with the header, index 1 a page without. A box too tall for the
        // space below the header goes to the next page and gives a count of 0 there.
        counts[top == kMarginTop ? 1 : 0] = static_cast<std::size_t>(std::count_if(
            places.begin(), places.end(), [](const TFlowPlace& p) { return p.Page == 0; }));
    }
    return counts;
}

bool DrawsKreuzriss(const TSheetOptions& options) {
    const std::vector<TViewKind> views =
        TaskViews(options.Task, options.Program, options.Difficulty);
    return std::find(views.begin(), views.end(), TViewKind::vkKreuzriss) != views.end();
}

// "Frontalriss erkennen", "Grund- und Aufriss zeichnen", ...
std::string TaskTitle(const TSheetOptions& options) {
    switch (options.Task) {
    case TTaskKind::Frontalriss:
        return "Frontalriss erkennen";
    case TTaskKind::Normalriss:
        return DrawsKreuzriss(options) ? "Grund-, Auf- und Kreuzriss zeichnen"
                                       : "Grund- und Aufriss zeichnen";
    case TTaskKind::FrontalrissZeichnen:
        return "Frontalriss zeichnen";
    }
    return {};
}

// "den Aufriss und den Grundriss" or "den Aufriss, den Grundriss und den Kreuzriss".
std::string ViewsToDraw(const std::vector<TViewKind>& kinds) {
    std::string text;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Nothing before the first view, " und " before the last and a comma before those between.
        // With a single view the first case wins, so no " und " appears.
        text += (i == 0 ? "" : i + 1 == kinds.size() ? " und " : ", ");
        text += "den " + std::string(ViewKindLabel(kinds[i]));
    }
    return text;
}

std::string Instruction(const TSheetOptions& options) {
    constexpr const char* kHidden = " Zeichne unsichtbare Kanten strichliert.";
    switch (options.Task) {
    case TTaskKind::Frontalriss:
        return "Welcher Frontalriss gehört zu den gegebenen Rissen? Kreise seine Nummer ein.";
    case TTaskKind::Normalriss:
        return "Zeichne zu jedem Frontalriss " +
               ViewsToDraw(TaskViews(options.Task, options.Program, options.Difficulty)) +
               " in den Rahmen daneben, eine Würfelkante je Kästchen." + kHidden;
    case TTaskKind::FrontalrissZeichnen: {
        // The same test of the sign as in CornerPanel, which puts the side wall on the left when
        // depth does not recede to the left. The two must agree, or the text would name the wrong
        // corner.
        const bool left = LevelBodies(options.Program, options.Difficulty).Drawing.ObliqueDx >= 0;
        return std::string("Zeichne zu den gegebenen Rissen den Frontalriss in das Raster daneben: "
                           "Der Körper steht hinten ") +
               (left ? "links" : "rechts") + " in der Ecke, eine Würfelkante je Rasterschritt." +
               kHidden;
    }
    }
    return {};
}

std::string ProgramLine(const TSheetOptions& options, const std::string& group, int edge,
                        const std::string& date) {
    std::string line = DescriptionOf(options.Program).Title + kDot + "Schwierigkeit " +
                       std::to_string(options.Difficulty);
    if (!group.empty()) {
        // The brackets make a string first; without them two plain character pointers would be
        // added, which does not compile.
        line += kDot + ("Gruppe " + group);
    }
    return line + kDot + "Würfelkante " + std::to_string(edge) + " mm" + kDot + date;
}

void PupilHeader(TPage& page, const TSheet& sheet, const TSheetOptions& options,
                 const std::string& programLine, int totalPoints) {
    AddText(page, sheet.Title, {kMarginSide, kMarginTop, kTextWidth, kTitleHeight},
            TTextStyle::Title);
    AddText(page, programLine, {kMarginSide, kHeaderLine2, kTextWidth, kLineHeight},
            TTextStyle::Text);
    const double y = kHeaderLine3;
    // Measured from the left margin. With points the class moves left to make room for a third
    // field: the name's line then ends at 80 mm instead of 97.
    const double classLeft = options.Points ? 86.0 : 103.0;
    AddText(page, "Name", {kMarginSide, y, 15.0, kLineHeight}, TTextStyle::Text);
    page.WritingLines.push_back({kMarginSide + 15.0, kMarginSide + classLeft - 6.0, y + 5.0});
    AddText(page, "Klasse", {kMarginSide + classLeft, y, 15.0, kLineHeight}, TTextStyle::Text);
    if (!options.Points) {
        page.WritingLines.push_back({kMarginSide + classLeft + 15.0, kRight, y + 5.0});
    } else {
        // The class line runs from 101 to 122 mm, the points line from 144 mm to just before the
        // total at the right margin.
        page.WritingLines.push_back({kMarginSide + classLeft + 15.0, kMarginSide + 122.0, y + 5.0});
        AddText(page, "Punkte", {kMarginSide + 128.0, y, 16.0, kLineHeight}, TTextStyle::Text);
        page.WritingLines.push_back({kMarginSide + 144.0, kRight - 14.0, y + 5.0});
        AddText(page, "/ " + std::to_string(totalPoints), {kRight - 13.0, y, 13.0, kLineHeight},
                TTextStyle::Text);
    }
    AddText(page, Instruction(options), {kMarginSide, kHeaderLine4, kTextWidth, kInstructionHeight},
            TTextStyle::Text);
}

void KeyHeader(TPage& page, const TSheet& sheet, const TSheetOptions& options,
               const std::string& programLine) {
    AddText(page, sheet.KeyTitle, {kMarginSide, kMarginTop, kTextWidth, kTitleHeight},
            TTextStyle::Title);
    AddText(page, programLine, {kMarginSide, kHeaderLine2, kTextWidth, kLineHeight},
            TTextStyle::Text);
    AddText(page,
            "Blatt-Code " + sheet.Code + ": kubrix-arbeitsblatt --blatt " + sheet.Code +
                " macht das Blatt noch einmal.",
            {kMarginSide, kHeaderLine3, kTextWidth, kLineHeight}, TTextStyle::Text);
    // A choice task's key holds only numbers, so there is nothing to lay over the sheet. The
    // line's space stays free then, and the content still starts at the same height.
    if (options.Task != TTaskKind::Frontalriss) {
        AddText(page,
                "Auf eine Folie gedruckt, liegt jede Lösung genau über dem Rahmen des "
                "Arbeitsblatts.",
                {kMarginSide, kHeaderLine4, kTextWidth, kInstructionHeight}, TTextStyle::Text);
    }
}

void Footers(std::vector<TPage>& pages, const TSheet& sheet, const std::string& part) {
    // The total is the number of pages at this moment, so footers are added once the boxes are
    // laid.
    const std::string count = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        AddText(pages[i], "Kubrix-Arbeitsblatt" + std::string(kDot) + "Blatt-Code " + sheet.Code,
                {kMarginSide, kFooterTop, kTextWidth, kLineHeight}, TTextStyle::Small);
        // Uses the same rectangle as the sheet code, but aligned right, so that both share one
        // line.
        AddText(pages[i], part + "Seite " + std::to_string(i + 1) + " von " + count,
                {kMarginSide, kFooterTop, kTextWidth, kLineHeight}, TTextStyle::Small,
                TTextAlign::Right);
    }
}

} // namespace

// Sets boxes in rows from left to right, in the order given, and starts a new row or page when one
// is full. With a width of 100 and a gap of 6, three boxes 40 wide start at 0, 46 and, as 92 + 40
// is too much, at 0 in the next row. The places match the boxes index by index.
std::vector<TFlowPlace> Flow(std::span<const TFlowBox> boxes, const TFlowArea& area) {
    std::vector<TFlowPlace> places;
    std::size_t page = 0;
    double rowTop = area.FirstTop;
    double rowHeight = 0;
    double x = area.Left;
    std::size_t rowStart = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TFlowBox& box = boxes[i];
        // The first box of a row is never wrapped, so a box wider than the area stands alone in
        // its row instead of leaving an empty one.
        if (i > rowStart && x + box.Width > area.Right) {
            rowTop += rowHeight + area.Gap;
            rowHeight = 0;
            x = area.Left;
            rowStart = i;
        }
        // A row that no longer fits starts the next page; a box taller than a page stays.
        if (rowTop + std::max(rowHeight, box.Height) > area.Bottom && rowTop > area.Top) {
            if (i > rowStart) {
                // A tall box can push out a row that has already been begun. The boxes of that row
                // go along to the top of the next page and keep their left places, so the row
                // stays together and x remains right for the new box.
                for (std::size_t j = rowStart; j < i; ++j) {
                    places[j] = {page + 1, places[j].Left, area.Top};
                }
            }
            ++page;
            // At the top of a page the test above no longer holds, so a box is moved on at most
            // once.
            rowTop = area.Top;
        }
        places.push_back({page, x, rowTop});
        rowHeight = std::max(rowHeight, box.Height);
        x += box.Width + area.Gap;
    }
    return places;
}

int SmallestEdgeMm(TTaskKind task) {
    return task == TTaskKind::Frontalriss ? kSmallestEdge : kSmallestDrawingEdge;
}

TFlowBox TaskSize(const TSheetOptions& options, const TTask& task, double edgeMm) {
    // Builds the very box that LaySheet paints later, so the size used for ordering is the size
    // laid out.
    return TaskBox(options.Task, task, edgeMm, options.Points).Box;
}

// Greedy: keeps adding the first waiting box that still fits on the current page, and opens a new
// page only when none does. A later small box can thus come before an earlier large one. Each
// round takes one box, so every index appears exactly once, and no boxes give an empty order.
std::vector<std::size_t> FillingOrder(std::span<const TFlowBox> boxes, const TFlowArea& area) {
    std::vector<std::size_t> order;
    std::vector<std::size_t> waiting(boxes.size());
    std::iota(waiting.begin(), waiting.end(), std::size_t{0});
    std::vector<TFlowBox> laid;
    std::vector<TFlowPlace> places;
    while (!waiting.empty()) {
        // The page of the box laid last; the search only tries to fill this one, not earlier
        // pages.
        const std::size_t page = places.empty() ? 0 : places.back().Page;
        // The first waiting box that joins the page without moving a box laid before it.
        const auto joins = [&](std::size_t box) {
            std::vector<TFlowBox> tried = laid;
            tried.push_back(boxes[box]);
            const std::vector<TFlowPlace> placed = Flow(tried, area);
            // Laying out all boxes again shows whether the new one stays on the page or takes its
            // row to the next. There is one more place than before, so comparing over the old
            // places stays in range.
            return placed.back().Page == page &&
                   std::equal(places.begin(), places.end(), placed.begin(),
                              [](const TFlowPlace& a, const TFlowPlace& b) {
                                  return a.Page == b.Page && a.Left == b.Left && a.Top == b.Top;
                              });
        };
        const auto next = std::find_if(waiting.begin(), waiting.end(), joins);
        // When nothing joins, the box that has waited longest starts the next page.
        const auto taken = next == waiting.end() ? waiting.begin() : next;
        order.push_back(*taken);
        laid.push_back(boxes[*taken]);
        // Erased last, because it invalidates the iterator that the two lines above read.
        waiting.erase(taken);
        places = Flow(laid, area);
    }
    return order;
}

// For each size, the largest whole edge at which a page without header holds the tasks asked for.
// It measures a task made from the options alone, so the edge does not depend on the seed or on
// the tasks drawn.
std::array<int, 3> EdgesMm(const TSheetOptions& options) {
    const TTask shape = ShapeTask(options);
    const int smallest = SmallestEdgeMm(options.Task);
    std::array<int, 3> edges{};
    for (std::size_t size = 0; size < edges.size(); ++size) {
        // The fallback when no larger edge passes. It is not tested itself, so a page may then
        // hold fewer tasks than asked for.
        edges[size] = smallest;
        // Tries the largest edge first, from 8 mm down, and stops at the first that fits. A
        // drawing task tries 8, 7 and 6 before it falls back to 5.
        for (int edge = kLargestEdge; edge > smallest; --edge) {
            const auto [first, other] =
                PerPage(TaskBox(options.Task, shape, edge, options.Points).Box);
            // At least one task must also fit below the header, or the first page would carry no
            // task.
            if (first >= 1 && other >= static_cast<std::size_t>(kTasksPerPage[size])) {
                edges[size] = edge;
                break;
            }
        }
    }
    return edges;
}

// One generator serves the grouping and then the tasks of each group in turn. The same options and
// seed therefore repeat the sheet, and a change in the order or number of draws would change the
// sheets that existing codes stand for.
TSheet PlanSheet(const TSheetOptions& options, std::uint32_t seed, const std::string& date) {
    TMersenneRandom random(seed);
    std::vector<std::vector<TTask>> groups;
    for (const std::vector<int>& bodies :
         GroupBodies(BodyCount(options.Program, options.Difficulty), options.Count, options.Groups,
                     random)) {
        groups.push_back(MakeTasks(options, bodies, random));
    }
    return LaySheet(options, seed, date, std::move(groups));
}

TSheet LaySheet(const TSheetOptions& options, std::uint32_t seed, const std::string& date,
                std::vector<std::vector<TTask>> groups) {
    TSheet sheet;
    sheet.Title = "Arbeitsblatt: " + TaskTitle(options);
    sheet.KeyTitle = "Lösungen: " + TaskTitle(options);
    sheet.Code = SheetCode(options, seed);
    // The size option is used as an index and must lie within the three edges. All groups share
    // the edge.
    sheet.EdgeMm = EdgesMm(options)[static_cast<std::size_t>(options.Size)];
    const double edge = sheet.EdgeMm;
    sheet.Groups.resize(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        TGroupSheet& group = sheet.Groups[g];
        if (groups.size() > 1) {
            // Only a sheet with several groups names them: index 0 becomes A, index 2 becomes C.
            group.Group = std::string(1, static_cast<char>('A' + g));
        }
        // The order and numbers must be final before the boxes are made, because the boxes refer
        // to the elements of this list.
        group.Tasks = InFillingOrder(options, std::move(groups[g]), edge);
        std::vector<TContentBox> tasks;
        std::vector<TContentBox> keys;
        int points = 0;
        for (const TTask& task : group.Tasks) {
            tasks.push_back(TaskBox(options.Task, task, edge, options.Points));
            // Tasks and keys are built in the same order, so the key follows the numbers on the
            // sheet.
            keys.push_back(KeyBox(options.Task, task, edge, options.Points));
            // The total counts all tasks of the group, even if points are not shown.
            points += task.Points;
        }
        // Painting happens here, while the group's tasks are still in place; the boxes are not
        // needed afterwards.
        group.Pages = Lay(tasks);
        group.KeyPages = Lay(keys);
        const std::string programLine = ProgramLine(options, group.Group, sheet.EdgeMm, date);
        // Headers go on the first page only, into the space that the content area leaves free
        // above its start.
        PupilHeader(group.Pages.front(), sheet, options, programLine, points);
        KeyHeader(group.KeyPages.front(), sheet, options, programLine);
        const std::string part = group.Group.empty() ? "" : "Gruppe " + group.Group + kDot;
        Footers(group.Pages, sheet, part);
        Footers(group.KeyPages, sheet, "Lösungen" + std::string(kDot) + part);
    }
    return sheet;
}

} // namespace kubrix::worksheet
