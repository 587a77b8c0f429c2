/*
 * Draws the pictures of both levels from the body catalogue and registers the rules that relate
 * them. Each level pairs a Frontalriss window with a Normalriss window; every body found in the
 * catalogue is passed to AddBody, which draws its pictures for both windows at the sizes given in
 * the program description. The sheet of given views is drawn directly from the body and also
 * declared as a composition of the candidates, so the fixed positions here have to agree with the
 * drawn ones. Arrow glyphs and the start picture come last.
 */
#include "program2/pictures/Kubrix2PictureSet.h"

#include "drawing/bitmap/Frames.h"
#include "drawing/pictureset/ViewPictures.h"
#include "program2/description/Kubrix2Description.h"

#include <array>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace kubrix::program2 {

namespace {

using drawing::TBitmap;
using drawing::TBody;
using drawing::TPictureFormat;
using drawing::TPictureSet;
using drawing::TViewSpec;

// Keeps the Frontalriss clear of its frame.
constexpr int kFrontalrissInset = 10;

// The given views on the cross frame: Aufriss and Grundriss end left of column 135, the
// Kreuzriss starts at column 155; Aufriss and Kreuzriss at the top, the Grundriss below the axis.
constexpr int kSheetLeftViewsEnd = 135;
constexpr int kSheetKreuzrissLeft = 155;
constexpr int kSheetTop = 12;
constexpr int kSheetGrundrissTop = 185;

// Where the composed picture must hold each candidate, by the candidate's width.
constexpr int kComposedLeftWide = 39;
// Matches what GivenViews computes for a drawing 58 pixels wide: 135 - 58 = 77.
constexpr int kComposedLeftNarrow = 77;
// Compared for equality, so a narrow Aufriss or Grundriss of another width, such as 58, would be
// given the wide position.
constexpr int kNarrowWidth = 59;

constexpr int kStartWidth = 459;
constexpr int kStartHeight = 345;
const std::array<const char*, 3> kStartBodies{"K2-L01", "K2-L14", "K2-L08"};

// The oblique offsets are passed for every kind, not just the Frontalriss. DrawAt sets its own
// origin afterwards, and GivenViews passes a size of 0 by 0 because it only measures.
TViewSpec ViewSpecFor(TViewKind kind, int width, int height) {
    return {kind, kUnitPx, kObliqueOffset, kObliqueOffset, width, height, 0, 0};
}

// The bitmap starts as the plain frame and size only shapes the view laid over it, so the size in
// the window description has to equal the frame's for the drawing to sit in its centre.
TBitmap Frontalriss(const TBody& body, TSize size) {
    TBitmap picture = drawing::PlainFrame();
    picture.Overlay(
        drawing::CenteredView(body, ViewSpecFor(TViewKind::vkFrontalriss, size.Width, size.Height),
                              kFrontalrissInset),
        0, 0);
    return picture;
}

// The view is rendered on a canvas as large as the sheet with its origin already at left and top.
// It is therefore overlaid at 0, 0; passing the position again would shift it twice.
void DrawAt(TBitmap& sheet, const TBody& body, TViewKind kind, int left, int top) {
    TViewSpec viewSpec = ViewSpecFor(kind, sheet.Width(), sheet.Height());
    viewSpec.OriginX = left;
    viewSpec.OriginY = top;
    sheet.Overlay(drawing::RenderView(body, viewSpec), 0, 0);
}

// The three views drawn straight onto the cross frame, aligned by their drawings.
TBitmap GivenViews(const TBody& body) {
    TBitmap sheet = drawing::CrossFrame();
    // Measured on the Aufriss and reused for the Grundriss, so both share a left edge. A drawing
    // 96 pixels wide starts at 135 - 96 = 39 and fills the columns up to 134.
    const int left = kSheetLeftViewsEnd -
                     drawing::DrawingSize(body, ViewSpecFor(TViewKind::vkAufriss, 0, 0)).Width;
    DrawAt(sheet, body, TViewKind::vkAufriss, left, kSheetTop);
    DrawAt(sheet, body, TViewKind::vkGrundriss, left, kSheetGrundrissTop);
    DrawAt(sheet, body, TViewKind::vkKreuzriss, kSheetKreuzrissLeft, kSheetTop);
    return sheet;
}

// Returns the first place with that name, as a reference into the window description. An unknown
// name throws, so callers can use the size without a check.
const TPicturePlace& PlaceOf(const TExerciseWindowDescription& window, const std::string& name) {
    for (const TPicturePlace& place : window.Pictures) {
        if (place.Name == name) {
            return place;
        }
    }
    throw std::logic_error("no picture control " + name + " in " + window.WindowClass);
}

// The reference points into the static program description and so stays valid after the call.
const TExerciseWindowDescription& WindowOf(const std::string& windowClass) {
    for (const TExerciseWindowDescription& window : Kubrix2Description().Windows) {
        if (window.WindowClass == windowClass) {
            return window;
        }
    }
    throw std::logic_error("no window " + windowClass);
}

// Body k's pictures in the two windows of its level: its Frontalriss given in the Normalriss
// window and a candidate in the Frontalriss window, its views the candidates of the Normalriss
// window's strips and, composed of them, given in the Frontalriss window.
void AddBody(TPictureSet& set, const TExerciseWindowDescription& frontal,
             const TExerciseWindowDescription& normal, int k, const TBody& body) {
    // Bodies count from 1, the lists of pictures from 0.
    const auto index = static_cast<std::size_t>(k - 1);
    // Only the first setup of each window is read. Both windows need at least one, and its lists
    // must reach entry k - 1.
    const TExerciseSetup& normalSetup = normal.Setups.front();
    const TExerciseSetup& frontalSetup = frontal.Setups.front();

    const std::string& givenFrontalriss = normalSetup.Given[index].front();
    const std::string& candidateFrontalriss = frontalSetup.Strips.front()[index];
    for (const auto& [window, name] :
         {std::pair{&normal, givenFrontalriss}, std::pair{&frontal, candidateFrontalriss}}) {
        const TSize size = PlaceOf(*window, name).Size;
        // The lambda holds size by reference, and size ends with this pass of the loop, so the
        // drawing has to be made before then.
        set.AddDrawn({{window->WindowClass, name},
                      TPictureFormat::Mono,
                      size.Width,
                      size.Height,
                      window->WindowClass + " Frontalriss"},
                     [&] { return Frontalriss(body, size); });
    }
    // Both pictures come from the same drawing function but take their sizes from different
    // windows, so a size changed in just one of them can break this rule.
    set.RequireSame({normal.WindowClass, givenFrontalriss},
                    {frontal.WindowClass, candidateFrontalriss});

    // Names the sheet to be matched and the empty background it builds on; the loop below adds one
    // part for each strip.
    drawing::TComposition composition{
        {frontal.WindowClass, frontalSetup.Given[index].front()}, {normal.WindowClass, "Leer"}, {}};
    // Selectors and Strips run in parallel: entry s of one gives the view kind for the pictures in
    // entry s of the other.
    for (std::size_t s = 0; s < normalSetup.Strips.size(); ++s) {
        const TViewKind kind = normalSetup.Config.Selectors[s].ViewKind;
        const std::string& name = normalSetup.Strips[s][index];
        const TSize size = PlaceOf(normal, name).Size;
        set.AddDrawn(
            {{normal.WindowClass, name},
             TPictureFormat::Mono,
             size.Width,
             size.Height,
             normal.WindowClass + " " + std::string(ViewKindLabel(kind))},
            [&] { return drawing::FittedView(body, ViewSpecFor(kind, size.Width, size.Height)); });
        // The Kreuzriss is tested first because it can be 59 wide as well and would otherwise land
        // at 77. Of the other two views, one 59 wide goes to 77 and one 97 wide to 39.
        const int left = kind == TViewKind::vkKreuzriss ? kSheetKreuzrissLeft
                         : PlaceOf(normal, normalSetup.Strips[s][index]).Size.Width == kNarrowWidth
                             ? kComposedLeftNarrow
                             : kComposedLeftWide;
        composition.Parts.push_back(
            {{normal.WindowClass, name},
             left,
             kind == TViewKind::vkGrundriss ? kSheetGrundrissTop : kSheetTop});
    }

    const std::string& given = frontalSetup.Given[index].front();
    const TSize sheet = PlaceOf(frontal, given).Size;
    // Drawn from the body rather than pasted together from the candidates, so the composition rule
    // compares two separately made results.
    set.AddDrawn({{frontal.WindowClass, given},
                  TPictureFormat::Mono,
                  sheet.Width,
                  sheet.Height,
                  frontal.WindowClass + " Normalrisse"},
                 [&] { return GivenViews(body); });
    set.RequireComposition(std::move(composition));
}

} // namespace

TPictureSet BuildKubrix2PictureSet(const std::vector<TBody>& catalogue) {
    // Holds pointers into the catalogue, which has to stay unchanged while the set is built. If
    // two bodies share a name, the later one wins.
    std::map<std::string, const TBody*> byName;
    for (const TBody& body : catalogue) {
        byName[body.Name] = &body;
    }
    TPictureSet set;
    for (const TLevel& level : Levels()) {
        const TExerciseWindowDescription& frontal = WindowOf(level.FrontalWindow);
        const TExerciseWindowDescription& normal = WindowOf(level.NormalWindow);
        // Every background of the Normalriss window gets the cross frame, whatever its name.
        for (const TPicturePlace& sheet : normal.Backgrounds) {
            set.Add({{normal.WindowClass, sheet.Name},
                     TPictureFormat::Mono,
                     sheet.Size.Width,
                     sheet.Size.Height,
                     ""},
                    drawing::CrossFrame());
        }
        for (int k = 1; k <= static_cast<int>(level.Bodies.size()); ++k) {
            const std::string name = PictureName(level.BodyPrefix, k, level.Digits);
            const auto found = byName.find(name);
            // A missing body is recorded and skipped, so one run can report several of them. A
            // missing window or picture control throws instead and ends the build.
            if (found == byName.end()) {
                set.Fail({name, "catalogue", "no such body"});
                continue;
            }
            AddBody(set, frontal, normal, k, *found->second);
        }
    }
    const TProgramDescription& description = Kubrix2Description();
    drawing::AddArrowGlyphs(set, ArrowGlyphs(description));
    // Takes the whole catalogue because its three bodies are chosen by name, independently of the
    // level loop.
    drawing::AddStartPicture(set, description.StartPicture, catalogue, kStartBodies, kStartWidth,
                             kStartHeight, "KUBRIX 2");
    return set;
}

} // namespace kubrix::program2
