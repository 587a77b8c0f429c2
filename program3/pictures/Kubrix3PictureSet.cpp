/*
 * Draws the pictures of the four exercise windows from the body catalogue and cross-checks them
 * against the acceptance tables. For each of the two levels a TLevelBuilder looks up the bodies,
 * draws each Frontalriss for both windows, then the candidate strips of the normal window, and
 * last the given pictures of the frontal window. Problems such as a missing body or a view that
 * contradicts a table are recorded in the shared TPictureSet, so one run can report several. Arrow
 * glyphs and the start picture are added after the levels.
 */
#include "program3/pictures/Kubrix3PictureSet.h"

#include "drawing/bitmap/Frames.h"
#include "drawing/geometry/View.h"
#include "drawing/pictureset/ViewPictures.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kubrix::program3 {

namespace {

using drawing::TBitmap;
using drawing::TBody;
using drawing::TPictureFormat;
using drawing::TPictureSet;
using drawing::TViewSpec;

// Where one view kind stands: the pixel of the grid's left (for the Kreuzriss: back) edge and of
// its ground (for the Grundriss: back) line inside its candidate pictures, and where the given
// picture of the Frontalriss window holds the accepted candidate.
struct TStripLayout {
    TViewKind Kind;
    int Left;
    int Reference;
    int GivenLeft;
    int GivenTop;
};

// The two windows of one difficulty work on one set of bodies.
struct TLevel {
    // NormalWindow gives a Frontalriss and offers strips of the other views; FrontalWindow does
    // the reverse. That is why both can be filled from the same drawings.
    const char* NormalWindow;
    const char* FrontalWindow;
    // Start of the catalogue names: with a body number it gives names such as K3-L04, and with a
    // hyphen, a view letter and a candidate number it names the body behind a candidate that no
    // exercise body accepts.
    const char* BodyPrefix;
    // Called anew for every background and every given picture, so each drawing starts on its own
    // blank sheet.
    TBitmap (*Sheet)();
    std::vector<TStripLayout> Strips;
};

// Each kind a normal window has a strip for needs an entry here; Build records a failure for a
// strip without one. In the TKX3FL picture the Grundriss candidate lies at (88, 153), below the
// Aufriss at (88, 17) and with the same left edge.
const std::array<TLevel, 2> kLevels{{
    {"TKX3GL",
     "TKX3FL",
     "K3-L",
     drawing::AxisFrame,
     {{
         {TViewKind::vkGrundriss, 1, 1, 88, 153},
         {TViewKind::vkAufriss, 1, 114, 88, 17},
     }}},
    {"TKX3GS",
     "TKX3FS",
     "K3-S",
     drawing::CrossFrame,
     {{
         {TViewKind::vkGrundriss, 6, 1, 33, 187},
         {TViewKind::vkAufriss, 6, 114, 33, 45},
         {TViewKind::vkKreuzriss, 1, 114, 162, 45},
     }}},
}};

constexpr int kFrontalrissUnitPx = 32;
// One unit of depth in the Frontalriss: 12 pixels to the left and 12 up.
constexpr int kObliqueDx = -12;
constexpr int kObliqueDy = 12;
// Keeps the Frontalriss clear of its frame.
constexpr int kFrontalrissInset = 10;

constexpr int kStartWidth = 459;
constexpr int kStartHeight = 345;
// Looked up in the catalogue by AddStartPicture, so renaming one of these bodies there means
// changing it here too.
const std::array<const char*, 3> kStartBodies{"K3-L04", "K3-S07", "K3-L06"};

std::string KindLabel(TViewKind kind) {
    return std::string(ViewKindLabel(kind));
}

// Every body of a level shares the grid of the catalogue, so a view's place follows from the
// grid, not from the body's own extent: views of different bodies line up.
TBitmap CandidateView(const TBody& body, const TStripLayout& layout, TSize size) {
    const drawing::TCellBox box = drawing::OccupiedBox(body);
    // The two zeros after the unit switch off the oblique shift, as these views show no depth. The
    // origin in the last two fields is set per kind below.
    TViewSpec viewSpec{layout.Kind, kUnitPx, 0, 0, size.Width, size.Height, 0, 0};
    switch (layout.Kind) {
    case TViewKind::vkGrundriss:
        viewSpec.OriginX = layout.Left + box.MinX * kUnitPx;
        // The back of the grid is the upper edge, so free rows behind the body push the view down.
        // With SizeY 4 and MaxY 3 it starts one unit below Reference.
        viewSpec.OriginY = layout.Reference + (body.SizeY - box.MaxY) * kUnitPx;
        break;
    case TViewKind::vkKreuzriss:
        // The back of the grid is the left edge here, so the same free rows push the view to the
        // right.
        viewSpec.OriginX = layout.Left + (body.SizeY - box.MaxY) * kUnitPx;
        viewSpec.OriginY = layout.Reference - box.MaxZ * kUnitPx;
        break;
    default:
        viewSpec.OriginX = layout.Left + box.MinX * kUnitPx;
        // The origin is the upper edge of the view and Reference the ground line, so a body
        // reaching MaxZ 2 starts two units above the ground and a taller one higher up.
        viewSpec.OriginY = layout.Reference - box.MaxZ * kUnitPx;
        break;
    }
    return drawing::RenderView(body, viewSpec);
}

TBitmap Frontalriss(const TBody& body, TSize size) {
    TBitmap picture = drawing::PlainFrame();
    const TViewSpec viewSpec{TViewKind::vkFrontalriss,
                             kFrontalrissUnitPx,
                             kObliqueDx,
                             kObliqueDy,
                             size.Width,
                             size.Height,
                             0,
                             0};
    // Centred within the frame and not placed by the grid, unlike the candidate views. No place
    // needs to match between bodies, since a Frontalriss is compared only with the same body's
    // picture in the other window.
    picture.Overlay(drawing::CenteredView(body, viewSpec, kFrontalrissInset), 0, 0);
    return picture;
}

const TStripLayout* FindLayout(const TLevel& level, TViewKind kind) {
    const auto found = std::find_if(level.Strips.begin(), level.Strips.end(),
                                    [&](const TStripLayout& s) { return s.Kind == kind; });
    // Turns the iterator into a plain pointer into the level's strips; nullptr means the level has
    // no place for this kind.
    return found == level.Strips.end() ? nullptr : &*found;
}

const TExerciseWindowDescription* FindWindow(const TProgramDescription& description,
                                             const std::string& windowClass) {
    for (const TExerciseWindowDescription& window : description.Windows) {
        if (window.WindowClass == windowClass) {
            return &window;
        }
    }
    return nullptr;
}

TSize SizeOf(const TExerciseWindowDescription& window, const std::string& name) {
    for (const TPicturePlace& place : window.Pictures) {
        if (place.Name == name) {
            return place.Size;
        }
    }
    // A missing control is an exception and not an entry in the picture set. ViewOf catches it,
    // but from AddFrontalriss or the start of AddStrip it leaves the builder and ends the build.
    throw std::logic_error("no picture control " + name + " in " + window.WindowClass);
}

// Draws and checks the pictures of one difficulty.
class TLevelBuilder {
public:
    // Stores references and copies nothing, so all arguments must outlive the builder. Both
    // windows need at least one setup, because front() of an empty list is undefined; only the
    // first setup is used.
    TLevelBuilder(TPictureSet& set, const std::map<std::string, const TBody*>& catalogue,
                  const TLevel& level, const TExerciseWindowDescription& normalWindow,
                  const TExerciseWindowDescription& frontalWindow)
        : set_(set), catalogue_(catalogue), level_(level), normalWindow_(normalWindow),
          frontalWindow_(frontalWindow), normalSetup_(normalWindow.Setups.front()),
          frontalSetup_(frontalWindow.Setups.front()), normal_(normalSetup_.Config) {}

    void Build() {
        for (const TPicturePlace& sheet : normalWindow_.Backgrounds) {
            set_.Add({{normal_.WindowClass, sheet.Name},
                      TPictureFormat::Mono,
                      sheet.Size.Width,
                      sheet.Size.Height,
                      ""},
                     level_.Sheet());
        }
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            // A missing body is stored as nullptr and not left out, so entry k-1 stays with body
            // k. FindBody has recorded the failure by then, and later steps just pass over the
            // gap.
            bodies_.push_back(FindBody(PictureName(level_.BodyPrefix, k, 2)));
        }
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            if (bodies_[static_cast<std::size_t>(k - 1)] != nullptr) {
                AddFrontalriss(k);
            }
        }
        // Selectors and the setup's Strips run in parallel: entry s of one holds the rule and
        // entry s of the other the picture names. The list of bodies must be complete by now, as
        // each candidate is compared with several of them.
        for (std::size_t s = 0; s < normal_.Selectors.size(); ++s) {
            const TSelector& selector = normal_.Selectors[s];
            if (const TStripLayout* layout = FindLayout(level_, selector.ViewKind)) {
                AddStrip(selector, normalSetup_.Strips[s], *layout);
            } else {
                set_.Fail({normal_.WindowClass, "layout",
                           "no place for a " + KindLabel(selector.ViewKind) + " strip"});
            }
        }
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            if (bodies_[static_cast<std::size_t>(k - 1)] != nullptr) {
                AddGivenViews(k);
            }
        }
    }

private:
    const TBody* FindBody(const std::string& name) {
        const auto found = catalogue_.find(name);
        if (found == catalogue_.end()) {
            set_.Fail({name, "catalogue", "no such body"});
            return nullptr;
        }
        return found->second;
    }

    const TBody* BodyOf(int k) const { return bodies_[static_cast<std::size_t>(k - 1)]; }

    void AddFrontalriss(int k) {
        const auto index = static_cast<std::size_t>(k - 1);
        const TPictureRef given{normalWindow_.WindowClass, normalSetup_.Given[index].front()};
        // The only strip of the frontal window accepts the body's own number, so its candidate k
        // is the picture of body k.
        const TPictureRef candidate{frontalWindow_.WindowClass,
                                    frontalSetup_.Strips.front()[index]};
        for (const auto& [window, ref] :
             {std::pair{&normalWindow_, given}, std::pair{&frontalWindow_, candidate}}) {
            const TSize size = SizeOf(*window, ref.Name);
            // The drawing function captures locals by reference, so it may only run while this
            // call lasts.
            set_.AddDrawn({ref, TPictureFormat::Mono, size.Width, size.Height,
                           ref.WindowClass + " Frontalriss"},
                          [&] { return Frontalriss(*BodyOf(k), size); });
        }
        // The player sees the same Frontalriss as the question in one window and as a candidate in
        // the other, so the two pictures must agree.
        set_.RequireSame(given, candidate);
    }

    std::optional<TBitmap> ViewOf(const TBody& body, const TStripLayout& layout,
                                  const TPictureRef& ref) {
        // Keeps one body that cannot be drawn at this size from stopping the checks of the others;
        // the caller gets nullopt and moves on.
        try {
            return CandidateView(body, layout, SizeOf(normalWindow_, ref.Name));
        } catch (const std::exception& error) {
            set_.Fail({ToString(ref), "body extents", error.what()});
            return std::nullopt;
        }
    }

    void AddStrip(const TSelector& selector, const std::vector<std::string>& names,
                  const TStripLayout& layout) {
        const std::string label = KindLabel(selector.ViewKind);
        for (int c = 1; c <= selector.CandidateCount; ++c) {
            const TPictureRef ref{normal_.WindowClass, names[static_cast<std::size_t>(c - 1)]};
            const TSize size = SizeOf(normalWindow_, ref.Name);
            // Inverts the table for one candidate. For TKX3GL, Aufriss 1 collects bodies 3, 6, 7
            // and 11, while Aufriss 2 collects none.
            std::vector<int> accepting;
            for (int k = 1; k <= normal_.BodyCount; ++k) {
                if (selector.CorrectIndex(k) == c) {
                    accepting.push_back(k);
                }
            }
            const TBody* source = nullptr;
            if (!accepting.empty()) {
                // The first accepting body supplies the picture, and CheckAccepted then compares
                // the others with it. For Aufriss 1 of TKX3GL that is body 3.
                source = BodyOf(accepting.front());
            } else {
                // No exercise body shows this candidate, so it has a catalogue body of its own,
                // named after the view letter and the candidate number.
                source = FindBody(std::string(level_.BodyPrefix) + "-" +
                                  ViewLetter(selector.ViewKind) + std::to_string(c));
            }
            // FindBody has already recorded the missing body, so the candidate is passed over
            // without a second entry.
            if (source == nullptr) {
                continue;
            }
            set_.AddDrawn({ref, TPictureFormat::Mono, size.Width, size.Height,
                           normal_.WindowClass + " " + label},
                          [&] { return CandidateView(*source, layout, size); });
            // Must come before the lookup below, which dereferences the result of Find and expects
            // a bitmap in it.
            if (set_.DrawingFailed(ref)) {
                continue;
            }
            const TBitmap& picture = std::get<TBitmap>(set_.Find(ref)->Image);
            if (accepting.empty()) {
                CheckDecoy(ref, picture, layout, label);
            } else {
                CheckAccepted(ref, picture, layout, label, accepting);
            }
        }
    }

    // A candidate accepted for several bodies must be the view of each of them.
    void CheckAccepted(const TPictureRef& ref, const TBitmap& picture, const TStripLayout& layout,
                       const std::string& label, const std::vector<int>& accepting) {
        for (int k : accepting) {
            const TBody* body = BodyOf(k);
            if (body == nullptr) {
                continue;
            }
            const std::optional<TBitmap> view = ViewOf(*body, layout, ref);
            // An empty view was already reported by ViewOf. Both pictures have the size of the
            // same control, so a difference lies in what is drawn.
            if (view && *view != picture) {
                set_.Fail({ToString(ref), "acceptance table",
                           "accepted for body " + std::to_string(k) + ", but the " + label +
                               " of " + body->Name + " differs from it"});
            }
        }
    }

    // A candidate no body accepts must show no body of the set.
    void CheckDecoy(const TPictureRef& ref, const TBitmap& picture, const TStripLayout& layout,
                    const std::string& label) {
        // Runs over all bodies of the level, not just the current exercise: if a decoy matched one
        // of them, the player would see the right view for that body and be judged wrong.
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            const TBody* body = BodyOf(k);
            if (body == nullptr) {
                continue;
            }
            const std::optional<TBitmap> view = ViewOf(*body, layout, ref);
            if (view && *view == picture) {
                set_.Fail({ToString(ref), "decoy",
                           "accepted for no body, but it is the " + label + " of body " +
                               std::to_string(k) + " (" + body->Name + ")"});
            }
        }
    }

    // The body's own views on the frame; the composition rule ties them to the candidates the
    // tables accept.
    void AddGivenViews(int k) {
        const TBody& body = *BodyOf(k);
        const TPictureRef given{frontalWindow_.WindowClass,
                                frontalSetup_.Given[static_cast<std::size_t>(k - 1)].front()};
        drawing::TComposition composition{given, {normal_.WindowClass, "Leer"}, {}};
        // The candidate each strip accepts, with its layout.
        std::vector<std::pair<std::string, const TStripLayout*>> accepted;
        for (std::size_t s = 0; s < normal_.Selectors.size(); ++s) {
            const TSelector& selector = normal_.Selectors[s];
            // A strip without a layout was reported in Build and is left out of both the drawing
            // and the composition, so the two still describe the same parts.
            if (const TStripLayout* layout = FindLayout(level_, selector.ViewKind)) {
                // CorrectIndex counts from 1 and the names from 0. Body 3 of TKX3GL takes entry 2
                // of the Grundriss strip and entry 0 of the Aufriss strip.
                accepted.emplace_back(
                    normalSetup_.Strips[s][static_cast<std::size_t>(selector.CorrectIndex(k) - 1)],
                    layout);
            }
        }
        for (const auto& [name, layout] : accepted) {
            composition.Parts.push_back(
                {{normal_.WindowClass, name}, layout->GivenLeft, layout->GivenTop});
        }
        const TSize size = SizeOf(frontalWindow_, given.Name);
        set_.AddDrawn({given, TPictureFormat::Mono, size.Width, size.Height,
                       frontalWindow_.WindowClass + " Normalrisse"},
                      [&] {
                          TBitmap sheet = level_.Sheet();
                          for (const auto& [name, layout] : accepted) {
                              // Drawn from body k at the size of the candidate's control in the
                              // normal window, not copied from the candidate. A table entry that
                              // names the wrong candidate therefore shows up as a difference in
                              // the composition.
                              sheet.Overlay(
                                  CandidateView(body, *layout, SizeOf(normalWindow_, name)),
                                  layout->GivenLeft, layout->GivenTop);
                          }
                          return sheet;
                      });
        set_.RequireComposition(std::move(composition));
    }

    TPictureSet& set_;
    const std::map<std::string, const TBody*>& catalogue_;
    const TLevel& level_;
    const TExerciseWindowDescription& normalWindow_;
    const TExerciseWindowDescription& frontalWindow_;
    // Has to stay declared before normal_: members are initialised in the order of declaration,
    // and normal_ is bound to the Config inside this setup.
    const TExerciseSetup& normalSetup_;
    const TExerciseSetup& frontalSetup_;
    const TExerciseConfig& normal_;
    // Entry k-1 is body k, or nullptr if the catalogue lacks it, so a pointer has to be tested
    // before use.
    std::vector<const TBody*> bodies_;
};

} // namespace

TPictureSet BuildKubrix3PictureSet(const std::vector<TBody>& catalogue,
                                   const TProgramDescription& description) {
    std::map<std::string, const TBody*> byName;
    for (const TBody& body : catalogue) {
        // Points into the caller's catalogue, which must stay unchanged during the build. If a
        // name occurs twice, the later body replaces the earlier one.
        byName[body.Name] = &body;
    }
    TPictureSet set;
    for (const TLevel& level : kLevels) {
        const TExerciseWindowDescription* normal = FindWindow(description, level.NormalWindow);
        const TExerciseWindowDescription* frontal = FindWindow(description, level.FrontalWindow);
        if (normal == nullptr || frontal == nullptr) {
            // If both windows are missing, only the normal one is named. The other level is still
            // built.
            set.Fail({normal == nullptr ? level.NormalWindow : level.FrontalWindow, "description",
                      "no such window"});
            continue;
        }
        const int bodies = normal->Setups.front().Config.BodyCount;
        // The builder uses one body number k for the given pictures and strips of both windows, so
        // with unequal counts it would index past the end of the shorter list.
        if (frontal->Setups.front().Config.BodyCount != bodies) {
            set.Fail({level.FrontalWindow, "exercises",
                      "works on " + std::to_string(frontal->Setups.front().Config.BodyCount) +
                          " bodies, " + level.NormalWindow + " on " + std::to_string(bodies)});
            continue;
        }
        TLevelBuilder(set, byName, level, *normal, *frontal).Build();
    }
    // Added once for the whole program and independent of the levels, so they are present even if
    // a level was skipped above.
    drawing::AddArrowGlyphs(set, ArrowGlyphs(description));
    drawing::AddStartPicture(set, description.StartPicture, catalogue, kStartBodies, kStartWidth,
                             kStartHeight, "KUBRIX 3");
    return set;
}

} // namespace kubrix::program3
