#pragma once

#include "drawing/bitmap/Frames.h"
#include "drawing/bitmap/Shapes.h"
#include "drawing/embed/PictureEntry.h"
#include "engine/rules/ExerciseConfig.h"
#include "engine/rules/ExerciseState.h"
#include "engine/rules/ViewKind.h"

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kubrix {

// What a program is: its windows, its exercises, its bodies and how their pictures are drawn, as
// plain data, read by the build-time picture tool (which draws every picture named here), the
// shell (which builds the windows from it), the worksheets and the tests. Coordinates are pixels
// of a window's client area, as designed.

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

using drawing::TFrameKind;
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

// Every window's client area, as designed; it grows and shrinks with a sizeable window.
inline constexpr TSize kClientArea{792, 554};

// A picture control: its picture is drawn unscaled from the top-left corner of its place.
struct TPicturePlace {
    std::string Name;
    TPoint TopLeft;
    TSize Size;
};

// A picture control that always shows a frame drawing, of the frame's size.
struct TFramePlace : TPicturePlace {
    TFrameKind Kind = TFrameKind::Plain;
};
TFramePlace FramePlace(std::string name, TPoint topLeft, TFrameKind kind);

// Where a family's windows show their pictures: the given ones left, the candidates right, each
// area inside its frame (Bevel2 or Bevel1) with a margin of 10 pixels.
struct TPictureAreas {
    TPoint Given;
    TPoint Candidates;
};
TPictureAreas PictureAreas(TLayoutFamily family);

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
    std::vector<TFramePlace> Backgrounds; // always visible, below the others
    std::vector<TPicturePlace> Pictures;  // every other picture control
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
    TRect KoerperButton;          // "Körper ansehen", between the two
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

// How the views of one kind are drawn into their pictures.
enum class TViewPlacement {
    Fitted,  // from the top-left corner: the picture is the drawing's size or one pixel more
    Centred, // in the middle, at least Inset pixels clear of every side
    OnGrid,  // the catalogue's grid at Grid, so that the views of different bodies line up
};

struct TViewStyle {
    int UnitPx = 0;    // pixels per cell edge
    int ObliqueDx = 0; // Frontalriss: one unit of depth this many pixels right (left if negative)
    int ObliqueDy = 0; // and this many up
    TViewPlacement Placement = TViewPlacement::Fitted;
    int Inset = 0;
    // OnGrid: the pixel of the grid's left edge (Kreuzriss: its back edge) and of its ground line
    // (Grundriss: its back line).
    TPoint Grid{};
    std::optional<TFrameKind> Frame; // drawn first, the picture's size
    bool operator==(const TViewStyle&) const = default;
};

// Pictures that show one view of each body of a level, drawn alike under every name.
struct TBodyViews {
    TViewKind View;
    TSize Size;
    std::vector<std::vector<TPictureRef>> Pictures; // [body - 1]
};

// A view that a given picture composed of candidates holds: the candidate the body accepts in
// this strip of the Normalriss exercise, at this place inside the given picture.
struct TSheetPart {
    std::size_t Strip;
    TPoint At;
};

// One difficulty's bodies, worked by the program's two exercises of that difficulty (its menu
// entries), and how the pictures of both exercises are drawn from the catalogue: the bodies'
// own views, each candidate the Normalriss exercise shows as a picture of its own (the view of
// the first body that accepts it, or a near miss that no body accepts) and the Frontalriss
// exercise's given pictures composed of the candidates each body accepts.
struct TLevel {
    int Difficulty = 0;
    std::vector<std::string> Bodies; // catalogue names, body k at k - 1
    // A candidate no body accepts shows the body named so, its view's letter and its number
    // ("K3-L-" for "K3-L-A2"); none when every candidate is accepted.
    std::string NearMissPrefix;
    std::map<TViewKind, TViewStyle> Styles;
    std::vector<TBodyViews> Views;
    // [body - 1]: the views of the Frontalriss exercise's given picture, in drawing order, on the
    // Normalriss window's frame; none where the given pictures are the bodies' own views.
    std::vector<std::vector<TSheetPart>> Sheets;
    // Whether the pictures are made body by body, each with its candidates and given picture,
    // rather than kind by kind: the order the program embeds them in, as its set was first made.
    bool BodyByBody = false;
};

// The title picture of the menu window: the title spelled in cubes above some of the bodies.
struct TStartPicture {
    TPictureRef Ref;
    TSize Size;
    std::string Title;
    std::vector<std::string> Bodies;
};

struct TProgramDescription {
    std::string Title;           // "Kubrix 2": what assistive technology calls the program
    std::string FrontalMenuName; // "Frontalriss" or "Frontalrisse"
    std::string NormalMenuName;  // "Normalriss" or "Normalrisse"
    TStartPicture StartPicture;
    // Windows open maximised on a screen of exactly 800 x 600 pixels.
    bool MaximizeOn800x600;
    TProgramLook Look;
    std::vector<TExerciseWindowDescription> Windows; // in the order they are created
    std::array<TMenuTarget, 4> Menu;                 // by TMenuEntry
    std::vector<TLevel> Levels;
    // Two candidates of one strip must differ in at least this many pixels: a whole edge, not a
    // few stray pixels.
    int MinStripDifference = 1;
};

// The project's version, "2.0", as the menu window shows it.
std::string_view ProjectVersion();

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

// The window of this class, the picture control of this name: throw std::logic_error when the
// description has none.
const TExerciseWindowDescription& FindWindow(const TProgramDescription& program,
                                             std::string_view windowClass);
const TPicturePlace& FindPlace(const TExerciseWindowDescription& window, std::string_view name);

// The exercise a submenu entry starts, with its window.
struct TExercise {
    const TExerciseWindowDescription* Window;
    const TExerciseSetup* Setup;
};
TExercise ExerciseOf(const TProgramDescription& program, TMenuEntry entry);
// The exercise the menu opens for a task (the window family that shows it) at difficulty 1 or 2.
TExercise ExerciseOf(const TProgramDescription& program, TLayoutFamily task, int difficulty);
// The exercise of this window class and difficulty (a window of program 1 serves two), or
// nullptr.
const TExerciseConfig* FindExercise(const TProgramDescription& program,
                                    std::string_view windowClass, int difficulty);
// Every exercise of the program, as its windows list them.
std::vector<const TExerciseConfig*> Exercises(const TProgramDescription& program);

} // namespace kubrix
