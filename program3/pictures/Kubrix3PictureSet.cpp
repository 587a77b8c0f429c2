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

using drawing::Bitmap;
using drawing::Body;
using drawing::PictureFormat;
using drawing::PictureRef;
using drawing::PictureSet;
using drawing::ViewKind;
using drawing::ViewSpec;

// Where one view kind stands: its candidate pictures' size, the pixel of the grid's left (for
// the Kreuzriss: back) edge and of its ground (for the Grundriss: back) line inside them, and
// where the given picture of the Frontalriss window holds the accepted candidate.
struct StripLayout {
    TViewKind kind;
    const char* suffix;
    int width;
    int height;
    int left;
    int reference;
    int givenLeft;
    int givenTop;
};

// The two windows of one difficulty work on one set of bodies.
struct Level {
    const char* normalWindow;
    const char* frontalWindow;
    const char* bodyPrefix;
    Bitmap (*sheet)();
    std::array<StripLayout, 3> strips;
};

const std::array<Level, 2> kLevels{{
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

ViewKind DrawingKind(TViewKind kind) {
    switch (kind) {
    case TViewKind::vkAufriss:
        return ViewKind::Aufriss;
    case TViewKind::vkGrundriss:
        return ViewKind::Grundriss;
    case TViewKind::vkKreuzriss:
        return ViewKind::Kreuzriss;
    case TViewKind::vkFrontalriss:
        break;
    }
    return ViewKind::Frontalriss;
}

// Every body of a level shares the grid of the catalogue, so a view's place follows from the
// grid, not from the body's own extent: views of different bodies line up.
Bitmap CandidateView(const Body& body, const StripLayout& layout) {
    const drawing::CellBox box = drawing::OccupiedBox(body);
    ViewSpec viewSpec{DrawingKind(layout.kind), kUnitPx, 0, 0, layout.width, layout.height, 0, 0};
    switch (layout.kind) {
    case TViewKind::vkGrundriss:
        viewSpec.originX = layout.left + box.minX * kUnitPx;
        viewSpec.originY = layout.reference + (body.sizeY - box.maxY) * kUnitPx;
        break;
    case TViewKind::vkKreuzriss:
        viewSpec.originX = layout.left + (body.sizeY - box.maxY) * kUnitPx;
        viewSpec.originY = layout.reference - box.maxZ * kUnitPx;
        break;
    default:
        viewSpec.originX = layout.left + box.minX * kUnitPx;
        viewSpec.originY = layout.reference - box.maxZ * kUnitPx;
        break;
    }
    return drawing::RenderView(body, viewSpec);
}

Bitmap Frontalriss(const Body& body) {
    Bitmap picture = drawing::PlainFrame();
    const ViewSpec viewSpec{ViewKind::Frontalriss, kFrontalrissUnitPx, kObliqueDx, kObliqueDy,
                            kFrontalrissSize,      kFrontalrissSize,   0,          0};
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

const StripLayout* FindLayout(const Level& level, TViewKind kind) {
    const auto found =
        std::find_if(level.strips.begin(), level.strips.end(),
                     [&](const StripLayout& s) { return s.kind == kind && s.width > 0; });
    return found == level.strips.end() ? nullptr : &*found;
}

void AddGlyphs(PictureSet& set, const TExerciseConfig& config) {
    for (const TSelector& selector : config.Selectors) {
        const std::string digit =
            selector.ButtonSuffix == 0 ? "" : std::to_string(selector.ButtonSuffix);
        set.Add({{config.WindowClass, "btnLinks" + digit}, PictureFormat::Glyph, 32, 16, ""},
                drawing::LeftArrowGlyph());
        set.Add({{config.WindowClass, "btnRechts" + digit}, PictureFormat::Glyph, 32, 16, ""},
                drawing::RightArrowGlyph());
    }
}

// Draws and checks the pictures of one difficulty.
class LevelBuilder {
public:
    LevelBuilder(PictureSet& set, const std::map<std::string, const Body*>& catalogue,
                 const Level& level, const TExerciseConfig& normal, const TExerciseConfig& frontal)
        : set_(set), catalogue_(catalogue), level_(level), normal_(normal), frontal_(frontal) {}

    void Build() {
        const PictureRef sheet{normal_.WindowClass, "Leer"};
        set_.Add({sheet, PictureFormat::Mono, 290, 290, ""}, level_.sheet());
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            bodies_.push_back(FindBody(level_.bodyPrefix + TwoDigits(k)));
        }
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            if (bodies_[static_cast<std::size_t>(k - 1)] != nullptr) {
                AddFrontalriss(k);
            }
        }
        for (const TSelector& selector : normal_.Selectors) {
            if (const StripLayout* layout = FindLayout(level_, selector.ViewKind)) {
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
    const Body* FindBody(const std::string& name) {
        const auto found = catalogue_.find(name);
        if (found == catalogue_.end()) {
            set_.Fail({name, "catalogue", "no such body"});
            return nullptr;
        }
        return found->second;
    }

    const Body* BodyOf(int k) const { return bodies_[static_cast<std::size_t>(k - 1)]; }

    void AddFrontalriss(int k) {
        const PictureRef given{normal_.WindowClass, "BL" + TwoDigits(k)};
        const PictureRef candidate{frontal_.WindowClass, "BR" + TwoDigits(k)};
        for (const PictureRef& ref : {given, candidate}) {
            set_.AddDrawn({ref, PictureFormat::Mono, kFrontalrissSize, kFrontalrissSize,
                           ref.windowClass + " Frontalriss"},
                          [&] { return Frontalriss(*BodyOf(k)); });
        }
        set_.RequireSame(given, candidate);
    }

    std::optional<Bitmap> ViewOf(const Body& body, const StripLayout& layout,
                                 const PictureRef& ref) {
        try {
            return CandidateView(body, layout);
        } catch (const std::exception& error) {
            set_.Fail({drawing::ToString(ref), "body extents", error.what()});
            return std::nullopt;
        }
    }

    void AddStrip(const TSelector& selector, const StripLayout& layout) {
        const std::string label = KindLabel(selector.ViewKind);
        for (int c = 1; c <= selector.CandidateCount; ++c) {
            const PictureRef ref{normal_.WindowClass, "BR" + TwoDigits(c) + layout.suffix};
            std::vector<int> accepting;
            for (int k = 1; k <= normal_.BodyCount; ++k) {
                if (selector.CorrectIndex(k) == c) {
                    accepting.push_back(k);
                }
            }
            const Body* source = nullptr;
            if (!accepting.empty()) {
                source = BodyOf(accepting.front());
            } else {
                source = FindBody(std::string(level_.bodyPrefix) + "-" + layout.suffix +
                                  std::to_string(c));
            }
            if (source == nullptr) {
                continue;
            }
            set_.AddDrawn({ref, PictureFormat::Mono, layout.width, layout.height,
                           normal_.WindowClass + " " + label},
                          [&] { return CandidateView(*source, layout); });
            if (set_.DrawingFailed(ref)) {
                continue;
            }
            const Bitmap& picture = std::get<Bitmap>(set_.Find(ref)->image);
            if (accepting.empty()) {
                CheckDecoy(ref, picture, layout, label);
            } else {
                CheckAccepted(ref, picture, layout, label, accepting);
            }
        }
    }

    // A candidate accepted for several bodies must be the view of each of them.
    void CheckAccepted(const PictureRef& ref, const Bitmap& picture, const StripLayout& layout,
                       const std::string& label, const std::vector<int>& accepting) {
        for (int k : accepting) {
            const Body* body = BodyOf(k);
            if (body == nullptr) {
                continue;
            }
            const std::optional<Bitmap> view = ViewOf(*body, layout, ref);
            if (view && *view != picture) {
                set_.Fail({drawing::ToString(ref), "acceptance table",
                           "accepted for body " + std::to_string(k) + ", but the " + label +
                               " of " + body->name + " differs from it"});
            }
        }
    }

    // A candidate no body accepts must show no body of the set.
    void CheckDecoy(const PictureRef& ref, const Bitmap& picture, const StripLayout& layout,
                    const std::string& label) {
        for (int k = 1; k <= normal_.BodyCount; ++k) {
            const Body* body = BodyOf(k);
            if (body == nullptr) {
                continue;
            }
            const std::optional<Bitmap> view = ViewOf(*body, layout, ref);
            if (view && *view == picture) {
                set_.Fail({drawing::ToString(ref), "decoy",
                           "accepted for no body, but it is the " + label + " of body " +
                               std::to_string(k) + " (" + body->name + ")"});
            }
        }
    }

    // The body's own views on the frame; the composition rule ties them to the candidates the
    // tables accept.
    void AddGivenViews(int k) {
        const Body& body = *BodyOf(k);
        const PictureRef given{frontal_.WindowClass, "BL" + TwoDigits(k)};
        drawing::Composition composition{given, {normal_.WindowClass, "Leer"}, {}};
        for (const TSelector& selector : normal_.Selectors) {
            if (const StripLayout* layout = FindLayout(level_, selector.ViewKind)) {
                composition.parts.push_back(
                    {{normal_.WindowClass,
                      "BR" + TwoDigits(selector.CorrectIndex(k)) + layout->suffix},
                     layout->givenLeft,
                     layout->givenTop});
            }
        }
        set_.AddDrawn(
            {given, PictureFormat::Mono, 290, 290, frontal_.WindowClass + " Normalrisse"}, [&] {
                Bitmap sheet = level_.sheet();
                for (const TSelector& selector : normal_.Selectors) {
                    if (const StripLayout* layout = FindLayout(level_, selector.ViewKind)) {
                        sheet.Overlay(CandidateView(body, *layout), layout->givenLeft,
                                      layout->givenTop);
                    }
                }
                return sheet;
            });
        set_.RequireComposition(std::move(composition));
    }

    PictureSet& set_;
    const std::map<std::string, const Body*>& catalogue_;
    const Level& level_;
    const TExerciseConfig& normal_;
    const TExerciseConfig& frontal_;
    std::vector<const Body*> bodies_;
};

} // namespace

PictureSet BuildKubrix3PictureSet(const std::vector<Body>& catalogue,
                                  std::span<const TExerciseConfig> exercises) {
    std::map<std::string, const Body*> byName;
    for (const Body& body : catalogue) {
        byName[body.name] = &body;
    }
    PictureSet set;
    for (const Level& level : kLevels) {
        const TExerciseConfig* normal = FindConfig(exercises, level.normalWindow);
        const TExerciseConfig* frontal = FindConfig(exercises, level.frontalWindow);
        if (normal == nullptr || frontal == nullptr) {
            set.Fail({normal == nullptr ? level.normalWindow : level.frontalWindow, "exercises",
                      "no such configuration"});
            continue;
        }
        if (normal->BodyCount != frontal->BodyCount) {
            set.Fail({level.frontalWindow, "exercises",
                      "works on " + std::to_string(frontal->BodyCount) + " bodies, " +
                          level.normalWindow + " on " + std::to_string(normal->BodyCount)});
            continue;
        }
        LevelBuilder(set, byName, level, *normal, *frontal).Build();
    }
    drawing::AddStartPicture(set, catalogue, kStartBodies, kStartWidth, kStartHeight, "KUBRIX 3");
    return set;
}

} // namespace kubrix::program3
