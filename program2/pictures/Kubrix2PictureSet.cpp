#include "program2/pictures/Kubrix2PictureSet.h"

#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/pictureset/ViewPictures.h"

#include <array>
#include <map>
#include <span>
#include <string>

namespace kubrix::program2 {

namespace {

using drawing::Bitmap;
using drawing::Body;
using drawing::PictureFormat;
using drawing::PictureRef;
using drawing::PictureSet;
using drawing::PictureSlot;
using drawing::ViewKind;
using drawing::ViewSpec;

struct Size {
    int width;
    int height;
};

struct CandidateSizes {
    Size aufriss;
    Size grundriss;
    Size kreuzriss;
};

// Upright bodies are 5 cells wide and 3 deep, lying ones 3 wide and 5 deep, all 8 high; a
// picture one pixel wider or higher than its drawing carries a margin at the right or bottom.
constexpr std::array<CandidateSizes, 15> kEasySizes{{
    {{97, 154}, {97, 58}, {59, 154}}, // 01
    {{97, 154}, {97, 58}, {59, 154}}, // 02
    {{59, 154}, {59, 97}, {97, 154}}, // 03
    {{59, 154}, {59, 97}, {97, 154}}, // 04
    {{97, 154}, {97, 59}, {59, 154}}, // 05
    {{97, 154}, {97, 58}, {59, 154}}, // 06
    {{59, 154}, {59, 97}, {97, 154}}, // 07
    {{96, 154}, {96, 58}, {59, 154}}, // 08
    {{59, 154}, {59, 97}, {96, 154}}, // 09
    {{59, 154}, {59, 97}, {97, 154}}, // 10
    {{59, 154}, {59, 97}, {97, 154}}, // 11
    {{59, 154}, {59, 97}, {96, 154}}, // 12
    {{97, 154}, {97, 58}, {59, 154}}, // 13
    {{97, 154}, {97, 59}, {59, 154}}, // 14
    {{97, 154}, {97, 59}, {59, 154}}, // 15
}};

constexpr std::array<CandidateSizes, 8> kHardSizes{{
    {{97, 154}, {97, 58}, {59, 154}}, // 1
    {{97, 154}, {97, 58}, {59, 154}}, // 2
    {{97, 154}, {97, 58}, {58, 154}}, // 3
    {{97, 154}, {97, 58}, {59, 154}}, // 4
    {{97, 154}, {97, 58}, {58, 154}}, // 5
    {{97, 154}, {97, 58}, {59, 154}}, // 6
    {{96, 154}, {96, 58}, {59, 154}}, // 7
    {{97, 154}, {97, 58}, {59, 154}}, // 8
}};

// The two windows of one difficulty work on one set of bodies.
struct Level {
    const char* normalWindow;
    const char* frontalWindow;
    const char* bodyPrefix;
    int digits;
    std::span<const CandidateSizes> sizes;
};

const std::array<Level, 2> kLevels{{
    {"TKX2GL", "TKX2FL", "K2-L", 2, kEasySizes},
    {"TKX2GS", "TKX2FS", "K2-S", 1, kHardSizes},
}};

constexpr int kFrontalrissSize = 230;
constexpr int kSheetSize = 290;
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
constexpr int kComposedLeftNarrow = 77;
constexpr int kNarrowWidth = 59;

const std::array<const char*, 2> kFrontalButtons{"btnLinks", "btnRechts"};
const std::array<const char*, 6> kNormalButtons{"btnLinks1",  "btnLinks2",  "btnLinks3",
                                                "btnRechts1", "btnRechts2", "btnRechts3"};

constexpr int kStartWidth = 459;
constexpr int kStartHeight = 345;
const std::array<const char*, 3> kStartBodies{"K2-L01", "K2-L14", "K2-L08"};

std::string Number(int k, int digits) {
    std::string text = std::to_string(k);
    if (text.size() < static_cast<std::size_t>(digits)) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

ViewSpec ViewSpecFor(ViewKind kind, int width, int height) {
    return {kind, kUnitPx, kObliqueOffset, kObliqueOffset, width, height, 0, 0};
}

Bitmap Frontalriss(const Body& body) {
    Bitmap picture = drawing::PlainFrame();
    picture.Overlay(drawing::CenteredView(
                        body,
                        ViewSpecFor(ViewKind::Frontalriss, kFrontalrissSize, kFrontalrissSize),
                        kFrontalrissInset),
                    0, 0);
    return picture;
}

void DrawAt(Bitmap& sheet, const Body& body, ViewKind kind, int left, int top) {
    ViewSpec viewSpec = ViewSpecFor(kind, sheet.Width(), sheet.Height());
    viewSpec.originX = left;
    viewSpec.originY = top;
    sheet.Overlay(drawing::RenderView(body, viewSpec), 0, 0);
}

// The three views drawn straight onto the cross frame, aligned by their drawings.
Bitmap GivenViews(const Body& body) {
    Bitmap sheet = drawing::CrossFrame();
    const int left =
        kSheetLeftViewsEnd - drawing::DrawingSize(body, ViewSpecFor(ViewKind::Aufriss, 0, 0)).width;
    DrawAt(sheet, body, ViewKind::Aufriss, left, kSheetTop);
    DrawAt(sheet, body, ViewKind::Grundriss, left, kSheetGrundrissTop);
    DrawAt(sheet, body, ViewKind::Kreuzriss, kSheetKreuzrissLeft, kSheetTop);
    return sheet;
}

void AddGlyphs(PictureSet& set, const char* window, std::span<const char* const> buttons) {
    for (const char* button : buttons) {
        const bool left = std::string_view(button).starts_with("btnLinks");
        set.Add({{window, button}, PictureFormat::Glyph, 32, 16, ""},
                left ? drawing::LeftArrowGlyph() : drawing::RightArrowGlyph());
    }
}

void AddBody(PictureSet& set, const Level& level, int k, const Body& body) {
    const std::string nn = Number(k, level.digits);
    const CandidateSizes& sizes = level.sizes[static_cast<std::size_t>(k - 1)];
    const std::string normal = level.normalWindow;
    const std::string frontal = level.frontalWindow;

    const PictureRef givenFrontalriss{normal, "BL" + nn};
    const PictureRef candidateFrontalriss{frontal, "BR" + nn};
    set.AddDrawn({givenFrontalriss, PictureFormat::Mono, kFrontalrissSize, kFrontalrissSize,
                  normal + " Frontalriss"},
                 [&] { return Frontalriss(body); });
    set.AddDrawn({candidateFrontalriss, PictureFormat::Mono, kFrontalrissSize, kFrontalrissSize,
                  frontal + " Frontalriss"},
                 [&] { return Frontalriss(body); });
    set.RequireSame(givenFrontalriss, candidateFrontalriss);

    struct Candidate {
        ViewKind kind;
        const char* suffix;
        const char* strip;
        Size size;
    };
    const std::array<Candidate, 3> candidates{{
        {ViewKind::Aufriss, "A", " Aufriss", sizes.aufriss},
        {ViewKind::Grundriss, "G", " Grundriss", sizes.grundriss},
        {ViewKind::Kreuzriss, "K", " Kreuzriss", sizes.kreuzriss},
    }};
    for (const Candidate& candidate : candidates) {
        const Size size = candidate.size;
        set.AddDrawn({{normal, "BR" + nn + candidate.suffix},
                      PictureFormat::Mono,
                      size.width,
                      size.height,
                      normal + candidate.strip},
                     [&] {
                         return drawing::FittedView(
                             body, ViewSpecFor(candidate.kind, size.width, size.height));
                     });
    }

    const PictureRef given{frontal, "BL" + nn};
    set.AddDrawn({given, PictureFormat::Mono, kSheetSize, kSheetSize, frontal + " Normalrisse"},
                 [&] { return GivenViews(body); });
    const int left = sizes.aufriss.width == kNarrowWidth ? kComposedLeftNarrow : kComposedLeftWide;
    set.RequireComposition({given,
                            {normal, "Leer"},
                            {{{normal, "BR" + nn + "A"}, left, kSheetTop},
                             {{normal, "BR" + nn + "G"}, left, kSheetGrundrissTop},
                             {{normal, "BR" + nn + "K"}, kSheetKreuzrissLeft, kSheetTop}}});
}

} // namespace

PictureSet BuildKubrix2PictureSet(const std::vector<Body>& catalogue) {
    std::map<std::string, const Body*> byName;
    for (const Body& body : catalogue) {
        byName[body.name] = &body;
    }
    PictureSet set;
    for (const Level& level : kLevels) {
        set.Add({{level.normalWindow, "Leer"}, PictureFormat::Mono, kSheetSize, kSheetSize, ""},
                drawing::CrossFrame());
        for (int k = 1; k <= static_cast<int>(level.sizes.size()); ++k) {
            const std::string name = level.bodyPrefix + Number(k, level.digits);
            const auto found = byName.find(name);
            if (found == byName.end()) {
                set.Fail({name, "catalogue", "no such body"});
                continue;
            }
            AddBody(set, level, k, *found->second);
        }
        AddGlyphs(set, level.frontalWindow, kFrontalButtons);
        AddGlyphs(set, level.normalWindow, kNormalButtons);
    }
    drawing::AddStartPicture(set, catalogue, kStartBodies, kStartWidth, kStartHeight, "KUBRIX 2");
    return set;
}

} // namespace kubrix::program2
