#pragma once

#include "worksheet/plan/Tasks.h"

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

// One line of text, set at the top of its rectangle.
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

// A panel on the page: a picture pixel drawn MmPerPixel millimetres wide.
struct TPlacedPanel {
    TPanel Panel;
    double Left = 0;
    double Top = 0;
    double MmPerPixel = 0;
};

struct TPage {
    std::vector<TSheetText> Texts;
    std::vector<TWritingLine> WritingLines;
    std::vector<TPlacedPanel> Panels;
};

// A whole sheet: the task pages, then the answer pages headed "Lösungen".
struct TSheet {
    std::string Title; // "Arbeitsblatt: Frontalriss erkennen"
    int Program = 0;
    std::uint32_t Seed = 0;
    std::vector<TTask> Tasks;
    std::vector<TPage> Pages;
    std::size_t FirstAnswerPage = 0;
};

// The sheet the options and seed give, dated `date` as it is to be printed. The same options,
// seed and date give the same sheet. The options must pass CheckOptions.
TSheet PlanSheet(const TSheetOptions& options, std::uint32_t seed, const std::string& date);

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

} // namespace kubrix::worksheet
