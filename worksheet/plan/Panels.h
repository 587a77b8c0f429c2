#pragma once

#include "worksheet/plan/SheetExercise.h"

#include <optional>
#include <string>
#include <vector>

namespace kubrix::worksheet {

struct TPlacedPicture {
    TPictureRef Picture;
    TPoint TopLeft;
    bool operator==(const TPlacedPicture&) const = default;
};

struct TPanelLabel {
    std::string Text;
    TRect Rect;
    TLabelAlignment Alignment = TLabelAlignment::Centred;
    bool operator==(const TPanelLabel&) const = default;
};

// A part of an exercise window as the pupil sees it on the screen, cut out for the sheet: its
// frames and pictures drawn over each other in order (black wins, as the composed given
// pictures are made) and the view labels around them, in the window's pixels moved so that
// the panel starts at (0, 0).
struct TPanel {
    TSize Size;
    std::vector<TPlacedPicture> Pictures;
    std::vector<TPanelLabel> Labels;
    // The picture (a frame) that a light grid to draw in is laid over, below its lines.
    std::optional<std::size_t> GridOver;
    bool operator==(const TPanel&) const = default;
};

// What to cut out of the exercise's window: the picture controls to show, the controls whose
// places decide which frames behind them come along (a frame is taken when it holds one of
// them), and whether the view labels next to them come along too.
struct TPanelCut {
    std::vector<std::string> Shown;
    std::vector<std::string> Around;
    bool Labels = true;
    bool Grid = false;
};

// Throws std::logic_error for a control the window does not have.
TPanel CutPanel(const TSheetExercise& exercise, const TPanelCut& cut);

// Body k's panels (1 .. BodyCount): its given pictures; candidate c of strip s alone; the frame
// the candidates of every strip appear on, empty with a grid or filled with the body's right
// candidates.
TPanel GivenPanel(const TSheetExercise& exercise, int body);
TPanel CandidatePanel(const TSheetExercise& exercise, std::size_t strip, int candidate);
TPanel EmptySheetPanel(const TSheetExercise& exercise);
TPanel SolvedSheetPanel(const TSheetExercise& exercise, int body);

} // namespace kubrix::worksheet
