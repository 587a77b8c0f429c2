#include "program2/description/Kubrix2Description.h"

#include "shell/description/OwnPictures.h"

#include <span>

namespace kubrix::program2 {

namespace {

// An upright body is 5 cells wide and 3 deep, a lying one 3 wide and 5 deep, both 8 high.
enum class TPose { Upright, Lying };

// One body of a level: its pose and the sizes of its candidate pictures, each the body's drawing
// or one pixel more for a margin at its right or bottom.
struct TBody {
    TPose Pose;
    TSize Aufriss;
    TSize Grundriss;
    TSize Kreuzriss;
};

constexpr auto kUpright = TPose::Upright;
constexpr auto kLying = TPose::Lying;

// Body k in row k - 1.
const TBody kEasyBodies[] = {
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 01
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 02
    {kLying, {59, 154}, {59, 97}, {97, 154}},   // 03
    {kLying, {59, 154}, {59, 97}, {97, 154}},   // 04
    {kUpright, {97, 154}, {97, 59}, {59, 154}}, // 05
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 06
    {kLying, {59, 154}, {59, 97}, {97, 154}},   // 07
    {kUpright, {96, 154}, {96, 58}, {59, 154}}, // 08
    {kLying, {59, 154}, {59, 97}, {96, 154}},   // 09
    {kLying, {59, 154}, {59, 97}, {97, 154}},   // 10
    {kLying, {59, 154}, {59, 97}, {97, 154}},   // 11
    {kLying, {59, 154}, {59, 97}, {96, 154}},   // 12
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 13
    {kUpright, {97, 154}, {97, 59}, {59, 154}}, // 14
    {kUpright, {97, 154}, {97, 59}, {59, 154}}, // 15
};

const TBody kHardBodies[] = {
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 1
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 2
    {kUpright, {97, 154}, {97, 58}, {58, 154}}, // 3
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 4
    {kUpright, {97, 154}, {97, 58}, {58, 154}}, // 5
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 6
    {kUpright, {96, 154}, {96, 58}, {59, 154}}, // 7
    {kUpright, {97, 154}, {97, 58}, {59, 154}}, // 8
};

// The two windows of one difficulty work on one set of bodies: body k is named BodyPrefix and
// k with Digits digits in the catalogue, and its pictures carry k with as many digits.
struct TDifficulty {
    int Number;
    const char* FrontalrissWindow;
    const char* NormalrissWindow;
    TBorderKind FrontalrissBorder;
    const char* BodyPrefix;
    int Digits;
    int KreuzrissLeft; // of the Kreuzriss candidates in the Normalriss window
    std::span<const TBody> Bodies;
};

const TDifficulty kDifficulties[] = {
    {1, "TKX2FL", "TKX2GL", TBorderKind::FixedSingle, "K2-L", 2, 627, kEasyBodies},
    {2, "TKX2FS", "TKX2GS", TBorderKind::SizeableMinMax, "K2-S", 1, 626, kHardBodies},
};

// The Normalriss exercise's strips, in draw order.
const TViewKind kStrips[] = {TViewKind::vkGrundriss, TViewKind::vkAufriss, TViewKind::vkKreuzriss};

// Where a body's views stand, by its pose: its Aufriss and Grundriss end near the sheet's
// vertical axis, in the Normalriss window and in the given picture of the Frontalriss window.
struct TPosePlaces {
    int WindowLeft;
    int SheetLeft;
};
constexpr TPosePlaces PlacesOf(TPose pose) {
    return pose == TPose::Lying ? TPosePlaces{545, 77} : TPosePlaces{507, 39};
}

// Tops of the candidates in the Normalriss window and of the views in a given picture: the
// Aufriss and Kreuzriss above the sheet's horizontal axis, the Grundriss below it.
constexpr int kWindowTop = 70;
constexpr int kWindowGrundrissTop = 245;
constexpr int kSheetTop = 12;
constexpr int kSheetGrundrissTop = 185;
constexpr int kSheetKreuzrissLeft = 155;

constexpr int kUnitPx = 19;
// One unit of depth in the Frontalriss: 9 pixels to the right and 9 up.
constexpr int kOblique = 9;

TSize SizeOf(const TBody& body, TViewKind kind) {
    switch (kind) {
    case TViewKind::vkGrundriss:
        return body.Grundriss;
    case TViewKind::vkAufriss:
        return body.Aufriss;
    case TViewKind::vkKreuzriss:
    case TViewKind::vkFrontalriss:
        break;
    }
    return body.Kreuzriss;
}

TPoint WindowPlace(const TDifficulty& difficulty, const TBody& body, TViewKind kind) {
    const int top = kind == TViewKind::vkGrundriss ? kWindowGrundrissTop : kWindowTop;
    const int left =
        kind == TViewKind::vkKreuzriss ? difficulty.KreuzrissLeft : PlacesOf(body.Pose).WindowLeft;
    return {left, top};
}

// The given views, Aufriss and Kreuzriss above the Grundriss.
std::vector<TSheetPart> SheetParts(const TBody& body) {
    const int left = PlacesOf(body.Pose).SheetLeft;
    return {{1, {left, kSheetTop}},
            {0, {left, kSheetGrundrissTop}},
            {2, {kSheetKreuzrissLeft, kSheetTop}}};
}

// Candidate k of every strip is the view of body k.
TSelector Identity(TViewKind kind, int buttonSuffix, int bodies) {
    return {kind, buttonSuffix, bodies, {}, TDrawAvoid::BodyNumber};
}

TExerciseConfig FrontalrissConfig(const TDifficulty& difficulty) {
    const auto bodies = static_cast<int>(difficulty.Bodies.size());
    return {2,
            difficulty.FrontalrissWindow,
            difficulty.Number,
            "Kubrix 2 (Frontalriss erkennen): Schwierigkeit " + std::to_string(difficulty.Number),
            bodies,
            {Identity(TViewKind::vkFrontalriss, 0, bodies)},
            "Suche mit den Pfeiltasten den richtigen Frontalriss zu den vorgegebenen Grund-, "
            "Auf- und Kreuzrissen.",
            kConfirmInstruction};
}

TExerciseConfig NormalrissConfig(const TDifficulty& difficulty) {
    const auto bodies = static_cast<int>(difficulty.Bodies.size());
    TExerciseConfig config{2,
                           difficulty.NormalrissWindow,
                           difficulty.Number,
                           "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit " +
                               std::to_string(difficulty.Number),
                           bodies,
                           {},
                           "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und Kreuzriss "
                           "zum gegebenen Frontalriss.",
                           kConfirmInstruction};
    int buttonSuffix = 0;
    for (const TViewKind kind : kStrips) {
        config.Selectors.push_back(Identity(kind, ++buttonSuffix, bodies));
    }
    return config;
}

TLevel Level(const TDifficulty& difficulty) {
    TLevel level;
    level.Difficulty = difficulty.Number;
    for (int k = 1; k <= static_cast<int>(difficulty.Bodies.size()); ++k) {
        level.Bodies.push_back(PictureName(difficulty.BodyPrefix, k, difficulty.Digits));
    }
    // Each Frontalriss is kept clear of its frame; each candidate is the size of its drawing.
    level.Styles[TViewKind::vkFrontalriss] = {
        kUnitPx, kOblique, kOblique, TViewPlacement::Centred, 10, {}, TFrameKind::Plain};
    for (const TViewKind kind : kStrips) {
        level.Styles[kind] = {kUnitPx, 0, 0, TViewPlacement::Fitted, 0, {}, std::nullopt};
    }
    level.BodyByBody = true;
    return level;
}

TOwnLevelWindows Windows(const TDifficulty& difficulty) {
    constexpr auto centred = TLabelAlignment::Centred;
    constexpr auto right = TLabelAlignment::Right;
    const auto body = [&difficulty](int k) -> const TBody& {
        return difficulty.Bodies[static_cast<std::size_t>(k - 1)];
    };
    return OwnPicturesLevel(
        {{"BL", "BR", "Leer", difficulty.Digits},
         {FrontalrissConfig(difficulty),
          difficulty.FrontalrissBorder,
          {{TViewKind::vkAufriss, {20, 25, 155, 20}, centred},
           {TViewKind::vkKreuzriss, {175, 25, 155, 20}, centred},
           {TViewKind::vkGrundriss, {20, 365, 155, 20}, centred},
           {TViewKind::vkFrontalriss, {520, 25, 250, 20}, centred}}},
         {NormalrissConfig(difficulty),
          TBorderKind::SizeableMinMax,
          {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, centred},
           {TViewKind::vkAufriss, {460, 25, 145, 20}, right},
           {TViewKind::vkKreuzriss, {615, 25, 155, 20}, right},
           {TViewKind::vkGrundriss, {460, 370, 155, 20}, right}}},
         TFrameKind::Cross,
         [&](std::size_t strip, int k) { return WindowPlace(difficulty, body(k), kStrips[strip]); },
         [&](std::size_t strip, int k) { return SizeOf(body(k), kStrips[strip]); },
         [&](int k) { return SheetParts(body(k)); },
         Level(difficulty)});
}

TProgramDescription Build() {
    TOwnLevelWindows easy = Windows(kDifficulties[0]);
    TOwnLevelWindows hard = Windows(kDifficulties[1]);
    return {"Kubrix 2",
            "Frontalriss",
            "Normalrisse",
            {{"TfrmMenu", "imgStart"}, {459, 345}, "KUBRIX 2", {"K2-L01", "K2-L14", "K2-L08"}},
            false,
            {{20, 420, 100, 25},
             {670, 420, 100, 25},
             {346, 420, 100, 25},
             "Label6",
             TFrameStyle::SunkenBox,
             {std::chrono::milliseconds(100), 45, 70, 330, 21, {145, 365, 91, 31}, "S&chließen"}},
            {std::move(easy.Frontalriss), std::move(hard.Frontalriss), std::move(easy.Normalriss),
             std::move(hard.Normalriss)},
            {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
            {std::move(easy.Level), std::move(hard.Level)},
            // A cell edge's length of pixels.
            kUnitPx};
}

} // namespace

const TProgramDescription& Kubrix2Description() {
    static const TProgramDescription description = Build();
    return description;
}

} // namespace kubrix::program2
