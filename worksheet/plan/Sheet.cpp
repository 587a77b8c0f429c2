#include "worksheet/plan/Sheet.h"

#include <algorithm>
#include <functional>

namespace kubrix::worksheet {

namespace {

constexpr double kMarginSide = 15.0;
constexpr double kMarginTop = 12.0;
constexpr double kFooterTop = kPageHeight - 14.0;
constexpr double kContentBottom = kFooterTop - 4.0;
constexpr double kGap = 6.0;
// The task's number stands in a column of its own left of its pictures.
constexpr double kNumberColumn = 9.0;
constexpr double kLineHeight = 6.0;
constexpr double kTitleHeight = 10.0;

// Picture pixels in millimetres: the views to draw get room for a pencil, the four
// Frontalrisse to choose from fit beside the given views. A line one picture pixel wide is
// 0.2 or 0.23 mm, as technical drawing's thin lines.
constexpr double kNormalrissScale = 0.23;
constexpr double kFrontalrissScale = 0.2;
constexpr double kChoiceCaption = 5.0;
constexpr double kChoiceGap = 4.0;
constexpr double kKeyWidth = 40.0;

constexpr double kRight = kPageWidth - kMarginSide;

// What a box puts on its page at its place.
using TPaint = std::function<void(TPage& page, double left, double top)>;

struct TContentBox {
    TFlowBox Box;
    TPaint Paint;
};

double WidthOf(const TPanel& panel, double scale) {
    return panel.Size.Width * scale;
}

double HeightOf(const TPanel& panel, double scale) {
    return panel.Size.Height * scale;
}

void AddText(TPage& page, std::string text, TMmRect rect, TTextStyle style,
             TTextAlign align = TTextAlign::Left) {
    page.Texts.push_back({std::move(text), rect, style, align});
}

std::string NumberText(int number) {
    return std::to_string(number) + ".";
}

// "(3)". Appended, not "(" + …: GCC 12 at -O3 sees a false overlap in prepending to a temporary
// string (-Wrestrict), which stops the release build.
std::string ChoiceText(std::size_t number) {
    std::string text = "(";
    text += std::to_string(number);
    text += ")";
    return text;
}

// "den Aufriss und den Grundriss" or "den Aufriss, den Grundriss und den Kreuzriss".
std::string ViewsToDraw(const TSheetExercise& exercise) {
    std::vector<std::string> views;
    for (const TViewKind kind :
         {TViewKind::vkAufriss, TViewKind::vkGrundriss, TViewKind::vkKreuzriss}) {
        const auto& strips = exercise.Setup->Config.Selectors;
        if (std::any_of(strips.begin(), strips.end(),
                        [&](const TSelector& s) { return s.ViewKind == kind; })) {
            views.push_back("den " + std::string(ViewKindLabel(kind)));
        }
    }
    std::string text;
    for (std::size_t i = 0; i < views.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == views.size() ? " und " : ", ") + views[i];
    }
    return text;
}

bool DrawsKreuzriss(const TSheetExercise& exercise) {
    const auto& strips = exercise.Setup->Config.Selectors;
    return std::any_of(strips.begin(), strips.end(),
                       [](const TSelector& s) { return s.ViewKind == TViewKind::vkKreuzriss; });
}

std::string SheetTitle(const TSheetOptions& options, const TSheetExercise& exercise) {
    if (options.Task == TTaskKind::Frontalriss) {
        return "Arbeitsblatt: Frontalriss erkennen";
    }
    return DrawsKreuzriss(exercise) ? "Arbeitsblatt: Grund-, Auf- und Kreuzriss zeichnen"
                                    : "Arbeitsblatt: Grund- und Aufriss zeichnen";
}

std::string Instruction(const TSheetOptions& options, const TSheetExercise& exercise) {
    if (options.Task == TTaskKind::Frontalriss) {
        return "Welcher Frontalriss gehört zu den gegebenen Rissen? Kreise seine Nummer ein.";
    }
    return "Zeichne zu jedem Frontalriss " + ViewsToDraw(exercise) + " in den Rahmen daneben.";
}

void PlacePanel(TPage& page, const TPanel& panel, double left, double top, double scale) {
    page.Panels.push_back({panel, left, top, scale});
}

TContentBox FrontalrissTaskBox(const TTask& task) {
    constexpr double s = kFrontalrissScale;
    const double cellWidth = WidthOf(task.Choices.front(), s);
    const double cellHeight = kChoiceCaption + HeightOf(task.Choices.front(), s);
    const double choicesLeft = kNumberColumn + WidthOf(task.Given, s) + kGap;
    const double width = choicesLeft + 2 * cellWidth + kChoiceGap;
    const double height = std::max(HeightOf(task.Given, s), 2 * cellHeight + kChoiceGap);
    return {{width, height},
            [&task, cellWidth, cellHeight, choicesLeft](TPage& page, double left, double top) {
                AddText(page, NumberText(task.Number), {left, top, kNumberColumn, kLineHeight},
                        TTextStyle::Number);
                PlacePanel(page, task.Given, left + kNumberColumn, top, s);
                for (std::size_t i = 0; i < task.Choices.size(); ++i) {
                    const double x =
                        left + choicesLeft + static_cast<double>(i % 2) * (cellWidth + kChoiceGap);
                    const double y = top + static_cast<double>(i / 2) * (cellHeight + kChoiceGap);
                    AddText(page, ChoiceText(i + 1), {x, y, cellWidth, kChoiceCaption},
                            TTextStyle::Number, TTextAlign::Centre);
                    PlacePanel(page, task.Choices[i], x, y + kChoiceCaption, s);
                }
            }};
}

TContentBox NormalrissTaskBox(const TTask& task) {
    constexpr double s = kNormalrissScale;
    const double workLeft = kNumberColumn + WidthOf(task.Given, s) + 2 * kGap;
    return {{workLeft + WidthOf(task.Work, s),
             std::max(HeightOf(task.Given, s), HeightOf(task.Work, s))},
            [&task, workLeft](TPage& page, double left, double top) {
                AddText(page, NumberText(task.Number), {left, top, kNumberColumn, kLineHeight},
                        TTextStyle::Number);
                PlacePanel(page, task.Given, left + kNumberColumn, top, s);
                PlacePanel(page, task.Work, left + workLeft, top, s);
            }};
}

TContentBox SolutionBox(const TTask& task) {
    constexpr double s = kNormalrissScale;
    return {{kNumberColumn + WidthOf(task.Solution, s), HeightOf(task.Solution, s)},
            [&task](TPage& page, double left, double top) {
                AddText(page, NumberText(task.Number), {left, top, kNumberColumn, kLineHeight},
                        TTextStyle::Number);
                PlacePanel(page, task.Solution, left + kNumberColumn, top, s);
            }};
}

TContentBox KeyBox(const TTask& task) {
    return {{kKeyWidth, kLineHeight}, [&task](TPage& page, double left, double top) {
                AddText(page, NumberText(task.Number), {left, top, kNumberColumn, kLineHeight},
                        TTextStyle::Number);
                AddText(page, "Nummer " + std::to_string(task.RightChoice),
                        {left + kNumberColumn, top, kKeyWidth - kNumberColumn, kLineHeight},
                        TTextStyle::Text);
            }};
}

// Lays the boxes out from page `firstPage` on, the first page's rows below `firstTop`.
std::size_t Lay(std::vector<TPage>& pages, std::size_t firstPage, double firstTop,
                const std::vector<TContentBox>& boxes) {
    std::vector<TFlowBox> sizes;
    for (const TContentBox& box : boxes) {
        sizes.push_back(box.Box);
    }
    const std::vector<TFlowPlace> places =
        Flow(sizes, {kMarginSide, kRight, firstTop, kMarginTop, kContentBottom, kGap});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::size_t page = firstPage + places[i].Page;
        if (pages.size() <= page) {
            pages.resize(page + 1);
        }
        boxes[i].Paint(pages[page], places[i].Left, places[i].Top);
    }
    return pages.size();
}

} // namespace

std::vector<TFlowPlace> Flow(std::span<const TFlowBox> boxes, const TFlowArea& area) {
    std::vector<TFlowPlace> places;
    std::size_t page = 0;
    double rowTop = area.FirstTop;
    double rowHeight = 0;
    double x = area.Left;
    std::size_t rowStart = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TFlowBox& box = boxes[i];
        if (i > rowStart && x + box.Width > area.Right) {
            rowTop += rowHeight + area.Gap;
            rowHeight = 0;
            x = area.Left;
            rowStart = i;
        }
        // A row that no longer fits starts the next page; a box taller than a page stays.
        if (rowTop + std::max(rowHeight, box.Height) > area.Bottom && rowTop > area.Top) {
            if (i > rowStart) {
                for (std::size_t j = rowStart; j < i; ++j) {
                    places[j] = {page + 1, places[j].Left, area.Top};
                }
            }
            ++page;
            rowTop = area.Top;
        }
        places.push_back({page, x, rowTop});
        rowHeight = std::max(rowHeight, box.Height);
        x += box.Width + area.Gap;
    }
    return places;
}

TSheet PlanSheet(const TSheetOptions& options, std::uint32_t seed, const std::string& date) {
    TMersenneRandom random(seed);
    const TSheetExercise exercise = FindExercise(options.Program, options.Task, options.Difficulty);
    TSheet sheet;
    sheet.Title = SheetTitle(options, exercise);
    sheet.Program = options.Program;
    sheet.Seed = seed;
    sheet.Tasks = MakeTasks(options, random);

    const std::string programLine = exercise.Program->Title + "  \u00B7  Schwierigkeit " +
                                    std::to_string(options.Difficulty) + "  \u00B7  " + date;
    const double width = kRight - kMarginSide;
    sheet.Pages.resize(1);
    TPage& first = sheet.Pages.front();
    double y = kMarginTop;
    AddText(first, sheet.Title, {kMarginSide, y, width, kTitleHeight}, TTextStyle::Title);
    y += kTitleHeight;
    AddText(first, programLine, {kMarginSide, y, width, kLineHeight}, TTextStyle::Text);
    y += kLineHeight + 6.0;
    AddText(first, "Name", {kMarginSide, y, 15.0, kLineHeight}, TTextStyle::Text);
    first.WritingLines.push_back({kMarginSide + 15.0, kMarginSide + 110.0, y + 5.0});
    AddText(first, "Klasse", {kMarginSide + 118.0, y, 15.0, kLineHeight}, TTextStyle::Text);
    first.WritingLines.push_back({kMarginSide + 133.0, kRight, y + 5.0});
    y += kLineHeight + 6.0;
    AddText(first, Instruction(options, exercise), {kMarginSide, y, width, kLineHeight},
            TTextStyle::Text);
    y += kLineHeight + kGap;

    std::vector<TContentBox> tasks;
    std::vector<TContentBox> answers;
    for (const TTask& task : sheet.Tasks) {
        if (options.Task == TTaskKind::Frontalriss) {
            tasks.push_back(FrontalrissTaskBox(task));
            answers.push_back(KeyBox(task));
        } else {
            tasks.push_back(NormalrissTaskBox(task));
            answers.push_back(SolutionBox(task));
        }
    }
    sheet.FirstAnswerPage = Lay(sheet.Pages, 0, y, tasks);

    sheet.Pages.emplace_back();
    TPage& key = sheet.Pages.back();
    y = kMarginTop;
    AddText(key, "Lösungen", {kMarginSide, y, width, kTitleHeight}, TTextStyle::Title);
    y += kTitleHeight;
    AddText(key, sheet.Title.substr(sheet.Title.find(": ") + 2) + "  \u00B7  " + programLine,
            {kMarginSide, y, width, kLineHeight}, TTextStyle::Text);
    y += kLineHeight + kGap;
    Lay(sheet.Pages, sheet.FirstAnswerPage, y, answers);

    const std::string pages = std::to_string(sheet.Pages.size());
    for (std::size_t i = 0; i < sheet.Pages.size(); ++i) {
        AddText(sheet.Pages[i], "Kubrix-Arbeitsblatt  \u00B7  Seed " + std::to_string(seed),
                {kMarginSide, kFooterTop, width, kLineHeight}, TTextStyle::Small);
        AddText(sheet.Pages[i], "Seite " + std::to_string(i + 1) + " von " + pages,
                {kMarginSide, kFooterTop, width, kLineHeight}, TTextStyle::Small,
                TTextAlign::Right);
    }
    return sheet;
}

} // namespace kubrix::worksheet
