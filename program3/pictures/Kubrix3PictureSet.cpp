#include "program3/pictures/Kubrix3PictureSet.h"

#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/geometry/View.h"
#include "drawing/pictureset/ViewPictures.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

namespace kubrix::program3 {

namespace {

using drawing::TBitmap;
using drawing::TBody;
using drawing::TPictureFormat;
using drawing::TPictureRef;
using drawing::TPictureSet;
using drawing::TViewSpec;

// Where one view kind stands: its candidate pictures' size, the pixel of the grid's left (for
// the Kreuzriss: back) edge and of its ground (for the Grundriss: back) line inside them, and
// where the given picture of the Frontalriss window holds the accepted candidate.
struct TStripLayout {
    TViewKind Kind;
    const char* Suffix;
    int Width;
    int Height;
    int Left;
    int Reference;
    int GivenLeft;
    int GivenTop;
};

// The two windows of one difficulty work on one set of bodies.
struct TLevel {
    const char* NormalWindow;
    const char* FrontalWindow;
    const char* BodyPrefix;
    TBitmap (*Sheet)();
    std::array<TStripLayout, 3> Strips;
};

const std::array<TLevel, 2> kLevels{{
    {"TKX3GL",
     "TKX3FL",
     "K3-L",
     drawing::AxisFrame,
     {{
         {TViewKind::vkGrundriss, "G", 115, 87, 1, 1, 88, 153},
         {TViewKind::vkAufriss, "A", 115, 116, 1, 114, 88, 17},
         {TViewKind::vkKreuzriss, "K", 0, 0, 0, 0, 0, 0}, // no Kreuzriss at this level
     }}},
    {"TKX3GS",
     "TKX3FS",
     "K3-S",
     drawing::CrossFrame,
     {{
         {TViewKind::vkGrundriss, "G", 97, 87, 6, 1, 33, 187},
         {TViewKind::vkAufriss, "A", 97, 116, 6, 114, 33, 45},
         {TViewKind::vkKreuzriss, "K", 87, 116, 1, 114, 162, 45},
     }}},
}};

constexpr int kFrontalrissSize = 230;
constexpr int kFrontalrissUnitPx = 32;
// One unit of depth in the Frontalriss: 12 pixels to the left and 12 up.
constexpr int kObliqueDx = -12;
constexpr int kObliqueDy = 12;
// Keeps the Frontalriss clear of its frame.
constexpr int kFrontalrissInset = 10;

constexpr int kStartWidth = 459;
constexpr int kStartHeight = 345;
const TPictureRef kStartPicture{"TfrmMenu", "imgStart"};
const std::array<const char*, 3> kStartBodies{"K3-L04", "K3-S07", "K3-L06"};

std::string TwoDigits(int k) {
    std::string text = std::to_string(k);
    if (text.size() < 2) {
        text.insert(0, 1, '0');
    }
    return text;
}

std::string KindLabel(TViewKind kind) {
    return std::string(ViewKindLabel(kind));
}

// Every body of a level shares the grid of the catalogue, so a view's place follows from the
// grid, not from the body's own extent: views of different bodies line up.
TBitmap CandidateView(const TBody& body, const TStripLayout& layout) {
    const drawing::TCellBox box = drawing::OccupiedBox(body);
    TViewSpec viewSpec{layout.Kind, kUnitPx, 0, 0, layout.Width, layout.Height, 0, 0};
    switch (layout.Kind) {
    case TViewKind::vkGrundriss:
        viewSpec.OriginX = layout.Left + box.MinX * kUnitPx;
        viewSpec.OriginY = layout.Reference + (body.SizeY - box.MaxY) * kUnitPx;
        break;
    case TViewKind::vkKreuzriss:
        viewSpec.OriginX = layout.Left + (body.SizeY - box.MaxY) * kUnitPx;
        viewSpec.OriginY = layout.Reference - box.MaxZ * kUnitPx;
        break;
    default:
        viewSpec.OriginX = layout.Left + box.MinX * kUnitPx;
        viewSpec.OriginY = layout.Reference - box.MaxZ * kUnitPx;
        break;
    }
    return drawing::RenderView(body, viewSpec);
}

TBitmap Frontalriss(const TBody& body) {
    TBitmap picture = drawing::PlainFrame();
    const TViewSpec viewSpec{TViewKind::vkFrontalriss, kFrontalrissUnitPx, kObliqueDx, kObliqueDy,
                             kFrontalrissSize,         kFrontalrissSize,   0,          0};
    picture.Overlay(drawing::CenteredView(body, viewSpec, kFrontalrissInset), 0, 0);
    return picture;
}

const TExerciseConfig* FindConfig(std::span<const TExerciseConfig> exercises,
                                  const std::string& windowClass) {
    const auto found =
        std::find_if(exercises.begin(), exercises.end(),
                     [&](const TExerciseConfig& c) { return c.WindowClass == windowClass; });
    return found == exercises.end() ? nullptr : &*found;
}

const TStripLayout* FindLayout(const TLevel& level, TViewKind kind) {
    const auto found =
        std::find_if(level.Strips.begin(), level.Strips.end(),
                     [&](const TStripLayout& s) { return s.Kind == kind && s.Width > 0; });
    return found == level.Strips.end() ? nullptr : &*found;
}

void AddGlyphs(TPictureSet& set, const TExerciseConfig& config) {
    for (const TSelector& selector : config.Selectors) {
        const std::string digit =
            selector.ButtonSuffix == 0 ? "" : std::to_string(selector.ButtonSuffix);
        set.Add({{config.WindowClass, "btnLinks" + digit}, TPictureFormat::Glyph, 32, 16, ""},
                drawing::LeftArrowGlyph());
        set.Add({{config.WindowClass, "btnRechts" + digit}, TPictureFormat::Glyph, 32, 16, ""},
                drawing::RightArrowGlyph());
    }
}

// Draws and checks the pictures of one difficulty.
class TLevelBuilder {
public:
    TLevelBuilder(TPictureSet& set, const std::map<std::string, const TBody*>& catalogue,
                  const TLevel& level, const TExerciseConfig& normal,
                  const TExerciseConfig& frontal)
        : set_(set), catalogue_(catalogue), level_(level), normal_(normal), frontal_(frontal) {}

    void Build() {
        const TPictureRef sheet{normal_.WindowClass, "Leer"};
        set_.Add({sheet, TPictureFormat::Mono, 290, 290, ""}, level_.Sheet());
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            bodies_.push_back(FindBody(level_.BodyPrefix + TwoDigits(k)));
        }
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            if (bodies_[static_cast<std::size_t>(k - 1)] != nullptr) {
                AddFrontalriss(k);
            }
        }
        for (const TSelector& selector : normal_.Selectors) {
            if (const TStripLayout* layout = FindLayout(level_, selector.ViewKind)) {
                AddStrip(selector, *layout);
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
        AddGlyphs(set_, frontal_);
        AddGlyphs(set_, normal_);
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
        const TPictureRef given{normal_.WindowClass, "BL" + TwoDigits(k)};
        const TPictureRef candidate{frontal_.WindowClass, "BR" + TwoDigits(k)};
        for (const TPictureRef& ref : {given, candidate}) {
            set_.AddDrawn({ref, TPictureFormat::Mono, kFrontalrissSize, kFrontalrissSize,
                           ref.WindowClass + " Frontalriss"},
                          [&] { return Frontalriss(*BodyOf(k)); });
        }
        set_.RequireSame(given, candidate);
    }

    std::optional<TBitmap> ViewOf(const TBody& body, const TStripLayout& layout,
                                  const TPictureRef& ref) {
        try {
            return CandidateView(body, layout);
        } catch (const std::exception& error) {
            set_.Fail({drawing::ToString(ref), "body extents", error.what()});
            return std::nullopt;
        }
    }

    void AddStrip(const TSelector& selector, const TStripLayout& layout) {
        const std::string label = KindLabel(selector.ViewKind);
        for (int c = 1; c <= selector.CandidateCount; ++c) {
            const TPictureRef ref{normal_.WindowClass, "BR" + TwoDigits(c) + layout.Suffix};
            std::vector<int> accepting;
            for (int k = 1; k <= normal_.BodyCount; ++k) {
                if (selector.CorrectIndex(k) == c) {
                    accepting.push_back(k);
                }
            }
            const TBody* source = nullptr;
            if (!accepting.empty()) {
                source = BodyOf(accepting.front());
            } else {
                source = FindBody(std::string(level_.BodyPrefix) + "-" + layout.Suffix +
                                  std::to_string(c));
            }
            if (source == nullptr) {
                continue;
            }
            set_.AddDrawn({ref, TPictureFormat::Mono, layout.Width, layout.Height,
                           normal_.WindowClass + " " + label},
                          [&] { return CandidateView(*source, layout); });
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
            if (view && *view != picture) {
                set_.Fail({drawing::ToString(ref), "acceptance table",
                           "accepted for body " + std::to_string(k) + ", but the " + label +
                               " of " + body->Name + " differs from it"});
            }
        }
    }

    // A candidate no body accepts must show no body of the set.
    void CheckDecoy(const TPictureRef& ref, const TBitmap& picture, const TStripLayout& layout,
                    const std::string& label) {
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            const TBody* body = BodyOf(k);
            if (body == nullptr) {
                continue;
            }
            const std::optional<TBitmap> view = ViewOf(*body, layout, ref);
            if (view && *view == picture) {
                set_.Fail({drawing::ToString(ref), "decoy",
                           "accepted for no body, but it is the " + label + " of body " +
                               std::to_string(k) + " (" + body->Name + ")"});
            }
        }
    }

    // The body's own views on the frame; the composition rule ties them to the candidates the
    // tables accept.
    void AddGivenViews(int k) {
        const TBody& body = *BodyOf(k);
        const TPictureRef given{frontal_.WindowClass, "BL" + TwoDigits(k)};
        drawing::TComposition composition{given, {normal_.WindowClass, "Leer"}, {}};
        for (const TSelector& selector : normal_.Selectors) {
            if (const TStripLayout* layout = FindLayout(level_, selector.ViewKind)) {
                composition.Parts.push_back(
                    {{normal_.WindowClass,
                      "BR" + TwoDigits(selector.CorrectIndex(k)) + layout->Suffix},
                     layout->GivenLeft,
                     layout->GivenTop});
            }
        }
        set_.AddDrawn(
            {given, TPictureFormat::Mono, 290, 290, frontal_.WindowClass + " Normalrisse"}, [&] {
                TBitmap sheet = level_.Sheet();
                for (const TSelector& selector : normal_.Selectors) {
                    if (const TStripLayout* layout = FindLayout(level_, selector.ViewKind)) {
                        sheet.Overlay(CandidateView(body, *layout), layout->GivenLeft,
                                      layout->GivenTop);
                    }
                }
                return sheet;
            });
        set_.RequireComposition(std::move(composition));
    }

    TPictureSet& set_;
    const std::map<std::string, const TBody*>& catalogue_;
    const TLevel& level_;
    const TExerciseConfig& normal_;
    const TExerciseConfig& frontal_;
    std::vector<const TBody*> bodies_;
};

} // namespace

TPictureSet BuildKubrix3PictureSet(const std::vector<TBody>& catalogue,
                                   std::span<const TExerciseConfig> exercises) {
    std::map<std::string, const TBody*> byName;
    for (const TBody& body : catalogue) {
        byName[body.Name] = &body;
    }
    TPictureSet set;
    for (const TLevel& level : kLevels) {
        const TExerciseConfig* normal = FindConfig(exercises, level.NormalWindow);
        const TExerciseConfig* frontal = FindConfig(exercises, level.FrontalWindow);
        if (normal == nullptr || frontal == nullptr) {
            set.Fail({normal == nullptr ? level.NormalWindow : level.FrontalWindow, "exercises",
                      "no such configuration"});
            continue;
        }
        if (normal->BodyCount != frontal->BodyCount) {
            set.Fail({level.FrontalWindow, "exercises",
                      "works on " + std::to_string(frontal->BodyCount) + " bodies, " +
                          level.NormalWindow + " on " + std::to_string(normal->BodyCount)});
            continue;
        }
        TLevelBuilder(set, byName, level, *normal, *frontal).Build();
    }
    drawing::AddStartPicture(set, kStartPicture, catalogue, kStartBodies, kStartWidth, kStartHeight,
                             "KUBRIX 3");
    return set;
}

} // namespace kubrix::program3
