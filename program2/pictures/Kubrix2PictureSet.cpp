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

using drawing::TBitmap;
using drawing::TBody;
using drawing::TPictureFormat;
using drawing::TPictureRef;
using drawing::TPictureSet;
using drawing::TPictureSlot;
using drawing::TViewSpec;

struct TSize {
    int Width;
    int Height;
};

struct TCandidateSizes {
    TSize Aufriss;
    TSize Grundriss;
    TSize Kreuzriss;
};

// Upright bodies are 5 cells wide and 3 deep, lying ones 3 wide and 5 deep, all 8 high; a
// picture one pixel wider or higher than its drawing carries a margin at the right or bottom.
constexpr std::array<TCandidateSizes, 15> kEasySizes{{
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

constexpr std::array<TCandidateSizes, 8> kHardSizes{{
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
struct TLevel {
    const char* NormalWindow;
    const char* FrontalWindow;
    const char* BodyPrefix;
    int Digits;
    std::span<const TCandidateSizes> Sizes;
};

const std::array<TLevel, 2> kLevels{{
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
const TPictureRef kStartPicture{"TfrmMenu", "imgStart"};
const std::array<const char*, 3> kStartBodies{"K2-L01", "K2-L14", "K2-L08"};

std::string Number(int k, int digits) {
    std::string text = std::to_string(k);
    if (text.size() < static_cast<std::size_t>(digits)) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

TViewSpec ViewSpecFor(TViewKind kind, int width, int height) {
    return {kind, kUnitPx, kObliqueOffset, kObliqueOffset, width, height, 0, 0};
}

TBitmap Frontalriss(const TBody& body) {
    TBitmap picture = drawing::PlainFrame();
    picture.Overlay(drawing::CenteredView(
                        body,
                        ViewSpecFor(TViewKind::vkFrontalriss, kFrontalrissSize, kFrontalrissSize),
                        kFrontalrissInset),
                    0, 0);
    return picture;
}

void DrawAt(TBitmap& sheet, const TBody& body, TViewKind kind, int left, int top) {
    TViewSpec viewSpec = ViewSpecFor(kind, sheet.Width(), sheet.Height());
    viewSpec.OriginX = left;
    viewSpec.OriginY = top;
    sheet.Overlay(drawing::RenderView(body, viewSpec), 0, 0);
}

// The three views drawn straight onto the cross frame, aligned by their drawings.
TBitmap GivenViews(const TBody& body) {
    TBitmap sheet = drawing::CrossFrame();
    const int left = kSheetLeftViewsEnd -
                     drawing::DrawingSize(body, ViewSpecFor(TViewKind::vkAufriss, 0, 0)).Width;
    DrawAt(sheet, body, TViewKind::vkAufriss, left, kSheetTop);
    DrawAt(sheet, body, TViewKind::vkGrundriss, left, kSheetGrundrissTop);
    DrawAt(sheet, body, TViewKind::vkKreuzriss, kSheetKreuzrissLeft, kSheetTop);
    return sheet;
}

void AddGlyphs(TPictureSet& set, const char* window, std::span<const char* const> buttons) {
    for (const char* button : buttons) {
        const bool left = std::string_view(button).starts_with("btnLinks");
        set.Add({{window, button}, TPictureFormat::Glyph, 32, 16, ""},
                left ? drawing::LeftArrowGlyph() : drawing::RightArrowGlyph());
    }
}

void AddBody(TPictureSet& set, const TLevel& level, int k, const TBody& body) {
    const std::string nn = Number(k, level.Digits);
    const TCandidateSizes& sizes = level.Sizes[static_cast<std::size_t>(k - 1)];
    const std::string normal = level.NormalWindow;
    const std::string frontal = level.FrontalWindow;

    const TPictureRef givenFrontalriss{normal, "BL" + nn};
    const TPictureRef candidateFrontalriss{frontal, "BR" + nn};
    set.AddDrawn({givenFrontalriss, TPictureFormat::Mono, kFrontalrissSize, kFrontalrissSize,
                  normal + " Frontalriss"},
                 [&] { return Frontalriss(body); });
    set.AddDrawn({candidateFrontalriss, TPictureFormat::Mono, kFrontalrissSize, kFrontalrissSize,
                  frontal + " Frontalriss"},
                 [&] { return Frontalriss(body); });
    set.RequireSame(givenFrontalriss, candidateFrontalriss);

    struct TCandidate {
        TViewKind Kind;
        const char* Suffix;
        const char* Strip;
        TSize Size;
    };
    const std::array<TCandidate, 3> candidates{{
        {TViewKind::vkAufriss, "A", " Aufriss", sizes.Aufriss},
        {TViewKind::vkGrundriss, "G", " Grundriss", sizes.Grundriss},
        {TViewKind::vkKreuzriss, "K", " Kreuzriss", sizes.Kreuzriss},
    }};
    for (const TCandidate& candidate : candidates) {
        const TSize size = candidate.Size;
        set.AddDrawn({{normal, "BR" + nn + candidate.Suffix},
                      TPictureFormat::Mono,
                      size.Width,
                      size.Height,
                      normal + candidate.Strip},
                     [&] {
                         return drawing::FittedView(
                             body, ViewSpecFor(candidate.Kind, size.Width, size.Height));
                     });
    }

    const TPictureRef given{frontal, "BL" + nn};
    set.AddDrawn({given, TPictureFormat::Mono, kSheetSize, kSheetSize, frontal + " Normalrisse"},
                 [&] { return GivenViews(body); });
    const int left = sizes.Aufriss.Width == kNarrowWidth ? kComposedLeftNarrow : kComposedLeftWide;
    set.RequireComposition({given,
                            {normal, "Leer"},
                            {{{normal, "BR" + nn + "A"}, left, kSheetTop},
                             {{normal, "BR" + nn + "G"}, left, kSheetGrundrissTop},
                             {{normal, "BR" + nn + "K"}, kSheetKreuzrissLeft, kSheetTop}}});
}

} // namespace

TPictureSet BuildKubrix2PictureSet(const std::vector<TBody>& catalogue) {
    std::map<std::string, const TBody*> byName;
    for (const TBody& body : catalogue) {
        byName[body.Name] = &body;
    }
    TPictureSet set;
    for (const TLevel& level : kLevels) {
        set.Add({{level.NormalWindow, "Leer"}, TPictureFormat::Mono, kSheetSize, kSheetSize, ""},
                drawing::CrossFrame());
        for (int k = 1; k <= static_cast<int>(level.Sizes.size()); ++k) {
            const std::string name = level.BodyPrefix + Number(k, level.Digits);
            const auto found = byName.find(name);
            if (found == byName.end()) {
                set.Fail({name, "catalogue", "no such body"});
                continue;
            }
            AddBody(set, level, k, *found->second);
        }
        AddGlyphs(set, level.FrontalWindow, kFrontalButtons);
        AddGlyphs(set, level.NormalWindow, kNormalButtons);
    }
    drawing::AddStartPicture(set, kStartPicture, catalogue, kStartBodies, kStartWidth, kStartHeight,
                             "KUBRIX 2");
    return set;
}

} // namespace kubrix::program2
