#pragma once

#include "drawing/bitmap/Shapes.h"
#include "drawing/embed/PictureEntry.h"
#include "engine/rules/ExerciseConfig.h"
#include "engine/rules/ExerciseState.h"
#include "engine/rules/ViewKind.h"

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kubrix {

// What each program's windows are: plain data, read by the build-time picture tools (which
// draw a picture for every picture control named here) and by the shell (which builds the
// windows from it). Coordinates are pixels of a window's client area, as designed.

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

using drawing::TSize;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TRect&) const = default;
};

// The two layout families of the exercise windows: given views left and one Frontalriss strip
// right, or the given Frontalriss left and two or three orthographic strips right.
enum class TLayoutFamily { Frontalriss, Normalriss };

enum class TBorderKind {
    FixedSingle,    // client area fixed at the designed size; system menu and close box
    Sizeable,       // system menu and close box
    SizeableMinMax, // system menu, minimise, maximise and close box
};

enum class TFrameStyle { Etched, SunkenBox };

// View labels stand at the top of their rectangle, centred or right-aligned.
enum class TLabelAlignment { Centred, Right };

struct TViewLabel {
    TViewKind Kind;
    TRect Rect;
    TLabelAlignment Alignment;
};

// A picture control: its picture is drawn unscaled from the top-left corner of its place.
struct TPicturePlace {
    std::string Name;
    TPoint TopLeft;
    TSize Size;
};

// One exercise of a window (a window of program 1 serves two): its rules, which picture
// controls show the given views of each body and which show the candidates of each strip, and
// which picture each of these controls shows.
struct TExerciseSetup {
    TExerciseConfig Config;
    std::vector<std::vector<std::string>> Given;  // [body - 1]: control names
    std::vector<std::vector<std::string>> Strips; // [strip][candidate - 1], strips as Config's
    std::vector<std::pair<std::string, TPictureRef>> Pictures; // control name -> picture
};

struct TExerciseWindowDescription {
    std::string WindowClass;     // e.g. "TKX2FL"; the window is named without the leading 'T'
    std::string DesignedCaption; // until the first opening sets its exercise's caption
    TLayoutFamily Family;
    TBorderKind Border;
    std::vector<TViewLabel> ViewLabels;
    std::vector<TPicturePlace> Backgrounds; // always visible, below the others
    std::vector<TPicturePlace> Pictures;    // every other picture control
    // The views each of a body's given pictures shows, in the order of TExerciseSetup::Given.
    std::vector<std::vector<TViewKind>> GivenViews;
    // One per exercise the window serves: in program 1 difficulty 1 and 2, else one.
    std::vector<TExerciseSetup> Setups;
};

// The evaluation window's look in one program.
struct TEvaluationLook {
    std::chrono::milliseconds Pause;
    int LabelTop;
    int GaugeTop;
    int PanelTop;
    int PanelHeight;
    TRect CloseButton;
    std::string CloseCaption;
};

// What the shared shell draws differently in each program.
struct TProgramLook {
    TRect NeuButton;
    TRect OkButton;
    std::string TotalCaptionName; // caption label of the "Versuche insgesamt" panel
    TFrameStyle BigFrame;         // the frame of the 310 x 310 area
    TEvaluationLook Evaluation;
};

// The submenu entries in menu order: Frontalrisse 1 and 2, Normalrisse 1 and 2.
enum class TMenuEntry { Frontalriss1, Frontalriss2, Normalriss1, Normalriss2 };

// The window a submenu entry opens, and the exercise (index into its setups) it starts.
struct TMenuTarget {
    std::size_t Window;
    std::size_t Setup;
};

struct TProgramDescription {
    std::string Title;           // "Kubrix 2": what assistive technology calls the program
    std::string FrontalMenuName; // "Frontalriss" or "Frontalrisse"
    std::string NormalMenuName;  // "Normalriss" or "Normalrisse"
    TPictureRef StartPicture;
    // Windows open maximised on a screen of exactly 800 x 600 pixels.
    bool MaximizeOn800x600;
    TProgramLook Look;
    std::vector<TExerciseWindowDescription> Windows; // in the order they are created
    std::array<TMenuTarget, 4> Menu;                 // by TMenuEntry
};

// The second instruction line of every exercise window.
inline const std::string kConfirmInstruction = "Bestätige die gefundene Lösung mit der Ok-Taste.";

// The name of a numbered picture or control: the prefix, the number with at least `digits`
// digits and the suffix ("BR", 7, 2, "A" gives "BR07A"). Every program forms its picture and
// control names with it, the picture tools as well as the windows.
std::string PictureName(std::string_view prefix, int number, int digits,
                        std::string_view suffix = {});

// The letter picture and control names use for a view: its label's first (F, A, G, K).
char ViewLetter(TViewKind view);

// btnLinks / btnRechts, with the suffix 1..3 where a window has several strips.
std::string ArrowButtonName(TDirection direction, int buttonSuffix);

// Each window's arrow buttons show a glyph, the picture of the button's name in the window:
// left arrows the left glyph, right arrows the right one.
struct TArrowGlyph {
    TPictureRef Picture;
    TDirection Direction;
};
std::vector<TArrowGlyph> ArrowGlyphs(const TProgramDescription& program);

// Where candidate `number` of a strip of view `kind` stands, and its size (the name is set by
// the caller).
using TCandidatePlace = std::function<TPicturePlace(TViewKind kind, int number)>;

// A window of programs 2 and 3, which shows pictures of its own: the given pictures of body k
// BL01 .. at (30, 60), 290 x 290 in the Frontalriss family and 230 x 230 in the Normalriss
// family, whose windows have the empty cross frame `Leer` behind their candidates; the
// candidates of each strip BR01 .., in the Normalriss family with their view's letter (BR01A).
// Numbers have `digits` digits.
TExerciseWindowDescription OwnPicturesWindow(TExerciseConfig config, TLayoutFamily family,
                                             TBorderKind border, std::vector<TViewLabel> labels,
                                             int digits, const TCandidatePlace& candidate);

} // namespace kubrix
