#include "program1/pictures/Kubrix1Set.h"

#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/geometry/View.h"
#include "drawing/pictureset/ViewPictures.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <map>
#include <stdexcept>

namespace kubrix::program1 {

namespace {

using drawing::TBitmap;
using drawing::TBody;
using drawing::TPictureFormat;
using drawing::TPictureRef;
using drawing::TPictureSet;
using drawing::TSetFailure;

const TPictureRef kStartPicture{"TfrmMenu", "imgStart"};
const std::array<const char*, 3> kStartBodies{"L01", "S08", "L07"};

constexpr int kEasyCount = 23;
constexpr int kHardCount = 28;
const std::string kStore = "TfrmBilder";

// Pixels per cell edge and the oblique offset of one unit of depth (right and up).
struct TDrawingScale {
    int UnitPx;
    int Oblique;
};

struct TDifficulty {
    int Number;
    char Letter;
    int Count;
    TDrawingScale Scale;
    int FrontalHeight;
    const char* TableName;
};

constexpr TDifficulty kDifficulties[] = {
    {1, 'L', kEasyCount, {22, 10}, 140, "ViewIndexTableL"},
    {2, 'S', kHardCount, {19, 9}, 152, "ViewIndexTableS"},
};

constexpr int kFrontalWidth = 167;
constexpr int kOrthoSize = 113;
constexpr int kInset = 2;

// The view kinds the picture store holds, in the order of its components, and the letter that
// names their pictures.
struct TStoreKind {
    TViewKind Kind;
    char Letter;
};

constexpr TStoreKind kKinds[] = {
    {TViewKind::vkFrontalriss, 'F'},
    {TViewKind::vkAufriss, 'A'},
    {TViewKind::vkGrundriss, 'G'},
};

std::string Number2(int k) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", k);
    return text;
}

// "12=13=23; 05=11" for the pictures that occur more than once, "none" otherwise.
std::string IdentityGroups(const std::vector<int>& positions) {
    std::map<int, std::vector<int>> bodiesByPosition;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        bodiesByPosition[positions[i]].push_back(static_cast<int>(i) + 1);
    }
    std::string text;
    for (const auto& [position, group] : bodiesByPosition) {
        if (group.size() < 2) {
            continue;
        }
        text += text.empty() ? "" : "; ";
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (i > 0) {
                text += '=';
            }
            text += Number2(group[i]);
        }
    }
    return text.empty() ? "none" : text;
}

void CheckAgainstTable(TPictureSet& set, const TDifficulty& difficulty, const TStoreKind& kind,
                       const TIndexRows& table) {
    const std::size_t column = kind.Kind == TViewKind::vkAufriss ? 0 : 1;
    std::vector<const TBitmap*> pictures;
    for (int k = 1; k <= difficulty.Count; ++k) {
        const drawing::TPicture* picture =
            set.Find({kStore, StoreName(kind.Kind, difficulty.Number, k)});
        pictures.push_back(picture ? std::get_if<TBitmap>(&picture->Image) : nullptr);
        if (pictures.back() == nullptr) {
            return;
        }
    }
    const std::string strip = StoreName(kind.Kind, difficulty.Number, 1).substr(0, 6);
    if (table.size() != pictures.size()) {
        set.Fail({difficulty.TableName, "view index table",
                  std::to_string(table.size()) + " rows for " + std::to_string(pictures.size()) +
                      " bodies"});
        return;
    }
    const std::vector<int> positions = DistinctPositions(pictures);
    std::vector<int> wanted;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        wanted.push_back(table[i][column]);
        if (positions[i] != wanted.back()) {
            set.Fail(
                {kStore + "/" + StoreName(kind.Kind, difficulty.Number, static_cast<int>(i) + 1),
                 "view index table",
                 "is distinct picture " + std::to_string(positions[i]) + " of " + strip + ", " +
                     difficulty.TableName + " gives " + std::to_string(wanted.back())});
        }
    }
    if (positions != wanted) {
        set.Fail({kStore + "/" + strip, "identity groups",
                  "drawn " + IdentityGroups(positions) + ", wanted " + IdentityGroups(wanted)});
    }
}

const TBody* Named(const std::vector<TBody>& bodies, const std::string& name) {
    for (const TBody& body : bodies) {
        if (body.Name == name) {
            return &body;
        }
    }
    return nullptr;
}

void AddStore(TPictureSet& set, const std::vector<TBody>& bodies) {
    for (const TDifficulty& difficulty : kDifficulties) {
        for (const TStoreKind& kind : kKinds) {
            for (int k = 1; k <= difficulty.Count; ++k) {
                const std::string bodyName = difficulty.Letter + Number2(k);
                // Aufriss and Grundriss strips have their identity groups: only distinct
                // pictures there must differ clearly.
                const drawing::TPictureSlot slot{
                    {kStore, StoreName(kind.Kind, difficulty.Number, k)},
                    TPictureFormat::Mono,
                    kind.Kind == TViewKind::vkFrontalriss ? kFrontalWidth : kOrthoSize,
                    kind.Kind == TViewKind::vkFrontalriss ? difficulty.FrontalHeight : kOrthoSize,
                    StoreName(kind.Kind, difficulty.Number, 1).substr(0, 6),
                    kind.Kind != TViewKind::vkFrontalriss};
                const TBody* body = Named(bodies, bodyName);
                if (body == nullptr) {
                    set.Fail({"catalogue", "bodies", "body " + bodyName + " is missing"});
                }
                set.AddDrawn(slot, [&] {
                    drawing::TViewSpec viewSpec;
                    viewSpec.Kind = kind.Kind;
                    viewSpec.UnitPx = difficulty.Scale.UnitPx;
                    viewSpec.ObliqueDx = difficulty.Scale.Oblique;
                    viewSpec.ObliqueDy = difficulty.Scale.Oblique;
                    viewSpec.Width = slot.Width;
                    viewSpec.Height = slot.Height;
                    if (body == nullptr) {
                        throw drawing::TViewError("body " + bodyName + " is missing");
                    }
                    return drawing::CenteredView(*body, viewSpec, kInset);
                });
            }
        }
    }
}

} // namespace

std::string StoreName(TViewKind view, int difficulty, int k) {
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](const TStoreKind& stored) { return stored.Kind == view; });
    if (kind == std::end(kKinds)) {
        throw std::invalid_argument("the picture store holds no " +
                                    std::string(ViewKindLabel(view)));
    }
    // The 25th hard Grundriss has always been spelled with a capital I.
    const bool capital = view == TViewKind::vkGrundriss && difficulty == 2 && k == 25;
    return std::string(capital ? "I" : "i") + "mg" + kind->Letter + "r" +
           (difficulty == 1 ? "L" : "S") + Number2(k);
}

std::vector<int> DistinctPositions(const std::vector<const TBitmap*>& pictures) {
    std::vector<int> positions;
    std::vector<const TBitmap*> distinct;
    for (const TBitmap* picture : pictures) {
        std::size_t p = 0;
        while (p < distinct.size() && !(*distinct[p] == *picture)) {
            ++p;
        }
        if (p == distinct.size()) {
            distinct.push_back(picture);
        }
        positions.push_back(static_cast<int>(p) + 1);
    }
    return positions;
}

TPictureSet BuildKubrix1Set(const std::vector<TBody>& bodies, const TIndexRows& tableL,
                            const TIndexRows& tableS) {
    TPictureSet set;
    if (bodies.size() != static_cast<std::size_t>(kEasyCount + kHardCount)) {
        set.Fail({"catalogue", "bodies",
                  std::to_string(bodies.size()) + " bodies, Kubrix1 has 23 easy and 28 hard ones"});
    }
    AddStore(set, bodies);
    for (const TDifficulty& difficulty : kDifficulties) {
        for (const TStoreKind& kind : kKinds) {
            if (kind.Kind != TViewKind::vkFrontalriss) {
                CheckAgainstTable(set, difficulty, kind, difficulty.Number == 1 ? tableL : tableS);
            }
        }
    }

    const TBitmap axis = drawing::AxisFrame();
    const TBitmap plain = drawing::PlainFrame();
    set.Add({{"TfrmKX1Fr", "Rahmen1"}, TPictureFormat::Mono, 290, 290, ""}, axis);
    set.Add({{"TfrmKX1Fr", "Rahmen2"}, TPictureFormat::Mono, 230, 230, ""}, plain);
    set.Add({{"TfrmKX1Gr", "Rahmen1"}, TPictureFormat::Mono, 230, 230, ""}, plain);
    set.Add({{"TfrmKX1Gr", "Rahmen2"}, TPictureFormat::Mono, 290, 290, ""}, axis);

    const struct {
        const char* Window;
        const char* Suffix;
    } arrows[] = {{"TfrmKX1Fr", ""}, {"TfrmKX1Gr", "1"}, {"TfrmKX1Gr", "2"}};
    for (const auto& arrow : arrows) {
        set.Add({{arrow.Window, std::string("btnLinks") + arrow.Suffix},
                 TPictureFormat::Glyph,
                 32,
                 16,
                 ""},
                drawing::LeftArrowGlyph());
        set.Add({{arrow.Window, std::string("btnRechts") + arrow.Suffix},
                 TPictureFormat::Glyph,
                 32,
                 16,
                 ""},
                drawing::RightArrowGlyph());
    }

    drawing::AddStartPicture(set, kStartPicture, bodies, kStartBodies, 456, 345, "KUBRIX 1");
    return set;
}

} // namespace kubrix::program1
