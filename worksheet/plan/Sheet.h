#pragma once

#include "worksheet/plan/Tasks.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kubrix::worksheet {

// A4 portrait, in millimetres from the top-left corner of the paper.
inline constexpr double kPageWidth = 210.0;
inline constexpr double kPageHeight = 297.0;

struct TMmRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

enum class TTextStyle { Title, Text, Small, Number, Label };
enum class TTextAlign { Left, Centre, Right };

// Text set at the top of its rectangle, wrapped at its width.
struct TSheetText {
    std::string Text;
    TMmRect Rect;
    TTextStyle Style = TTextStyle::Text;
    TTextAlign Align = TTextAlign::Left;
};

// A line to write on ("Name", "Klasse").
struct TWritingLine {
    double Left = 0;
    double Right = 0;
    double Y = 0;
};

// A panel on the page, its frame's top-left corner at (Left, Top), a cube edge EdgeMm long.
struct TPlacedPanel {
    TPanel Panel;
    double Left = 0;
    double Top = 0;
    double EdgeMm = 0;
};

struct TPage {
    std::vector<TSheetText> Texts;
    std::vector<TWritingLine> WritingLines;
    std::vector<TPlacedPanel> Panels;
};

// One group's sheet: its tasks, the pupil's pages and the answer key's pages, each numbered on
// their own. A key of a drawing task puts each answer where the pupil draws it, so that a key
// printed on a transparency lies over the pupil's page.
struct TGroupSheet {
    std::string Group; // "A", "B", ...; empty when the sheet has no groups
    std::vector<TTask> Tasks;
    std::vector<TPage> Pages;
    std::vector<TPage> KeyPages;
};

// A whole sheet: every group's pages, one cube edge EdgeMm millimetres on all of them.
struct TSheet {
    std::string Title;    // "Arbeitsblatt: Frontalriss erkennen"
    std::string KeyTitle; // "Lösungen: Frontalriss erkennen"
    std::string Code;     // SheetCode of the options and seed
    int EdgeMm = 0;
    std::vector<TGroupSheet> Groups;
};

// The sheet the options and seed give, dated `date` as it is to be printed. The same options,
// seed and date give the same sheet. The options must pass CheckOptions.
TSheet PlanSheet(const TSheetOptions& options, std::uint32_t seed, const std::string& date);

// The sheet of these groups' tasks (group A's first), laid out on pages in the order that fills
// them fullest (FillingOrder) and numbered in that order, the key in the same order. PlanSheet
// draws the tasks and lays them out with this.
TSheet LaySheet(const TSheetOptions& options, std::uint32_t seed, const std::string& date,
                std::vector<std::vector<TTask>> groups);

// Millimetres per cube edge at each size (klein, mittel, gross) for these options: the largest
// whole number, up to a largest, at which four, three or two tasks fit a page, but never below
// the task's smallest, where a page holds fewer.
std::array<int, 3> EdgesMm(const TSheetOptions& options);

// The smallest cube edge of a task: 3 mm to recognise a body, 5 mm to draw in.
int SmallestEdgeMm(TTaskKind task);

// Boxes laid out in rows from left to right, rows from top to bottom, `gap` apart, a row
// moving to the next page when it would reach below `bottom`. The first page's rows start at
// firstTop, every other page's at `top`.
struct TFlowBox {
    double Width = 0;
    double Height = 0;
};
struct TFlowPlace {
    std::size_t Page = 0;
    double Left = 0;
    double Top = 0;
};
struct TFlowArea {
    double Left = 0;
    double Right = 0;
    double FirstTop = 0;
    double Top = 0;
    double Bottom = 0;
    double Gap = 0;
};
std::vector<TFlowPlace> Flow(std::span<const TFlowBox> boxes, const TFlowArea& area);

// The room a task of these options takes on a page at that cube edge, its number and labels
// included.
TFlowBox TaskSize(const TSheetOptions& options, const TTask& task, double edgeMm);

// The order in which Flow fills pages fullest: the boxes in their order, but where the next one
// no longer fits a page, the first later one that still does comes first. Boxes of one size keep
// their order.
std::vector<std::size_t> FillingOrder(std::span<const TFlowBox> boxes, const TFlowArea& area);

} // namespace kubrix::worksheet
