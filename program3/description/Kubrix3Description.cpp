#include "program3/description/Kubrix3Description.h"

#include "shell/description/OwnPictures.h"

#include <span>

namespace kubrix::program3 {

namespace {

// Which candidate of each strip each body accepts (row k - 1 for body k): the Grundriss of
// TKX3GL and the Kreuzriss of TKX3GS are identities; the other strips have fewer candidates
// than there are bodies, several bodies accept one, and some accept none.
struct TAcceptedKX3GL {
    int Grundriss;
    int Aufriss;
};

struct TAcceptedKX3GS {
    int Grundriss;
    int Aufriss;
    int Kreuzriss;
};

const TAcceptedKX3GL AcceptanceTableKX3GL[] = {
    {1, 5}, {2, 5}, {3, 1}, {4, 5}, {5, 5}, {6, 1}, {7, 1}, {8, 5}, {9, 5}, {10, 5}, {11, 1},
};

const TAcceptedKX3GS AcceptanceTableKX3GS[] = {
    {2, 8, 1}, {2, 4, 2}, {2, 8, 3}, {2, 3, 4},  {2, 4, 5},  {2, 8, 6},
    {2, 9, 7}, {2, 8, 8}, {2, 8, 9}, {2, 8, 10}, {2, 8, 11}, {2, 8, 12},
};

// One strip of a Normalriss window: its candidates, all of one size at one place; the view's
// place on the grid inside them; where the Frontalriss window's given picture holds the
// accepted one.
struct TStrip {
    TViewKind Kind;
    int Candidates; // 0: one per body, candidate k the view of body k
    TPoint At;
    TSize Size;
    TPoint Grid;
    TPoint Given;
    std::vector<int> Accepted; // [body - 1]; empty: one per body
};

// The two windows of one difficulty work on one set of bodies, body k named BodyPrefix and k in
// two digits; the candidates no body accepts are near misses named BodyPrefix, "-", the view's
// letter and the candidate's number.
struct TDifficulty {
    int Number;
    const char* FrontalrissWindow;
    const char* NormalrissWindow;
    TBorderKind FrontalrissBorder;
    const char* BodyPrefix;
    TFrameKind Sheet;
    std::vector<TStrip> Strips; // in draw order
    std::string NormalrissCaption;
    std::string FrontalrissText;
    std::string NormalrissText;
    std::vector<TViewLabel> FrontalrissLabels;
    std::vector<TViewLabel> NormalrissLabels;
};

template <class TRow> std::vector<int> Column(std::span<const TRow> table, int TRow::*field) {
    std::vector<int> column;
    for (const TRow& row : table) {
        column.push_back(row.*field);
    }
    return column;
}

constexpr auto kCentred = TLabelAlignment::Centred;
constexpr auto kRight = TLabelAlignment::Right;

std::vector<TDifficulty> Difficulties() {
    const std::span<const TAcceptedKX3GL> easy = AcceptanceTableKX3GL;
    const std::span<const TAcceptedKX3GS> hard = AcceptanceTableKX3GS;
    return {
        {1,
         "TKX3FL",
         "TKX3GL",
         TBorderKind::FixedSingle,
         "K3-L",
         TFrameKind::Axis,
         {{TViewKind::vkGrundriss, 0, {557, 220}, {115, 87}, {1, 1}, {88, 153}, {}},
          {TViewKind::vkAufriss,
           9,
           {557, 75},
           {115, 116},
           {1, 114},
           {88, 17},
           Column(easy, &TAcceptedKX3GL::Aufriss)}},
         "Kubrix 3 (Grund- und Aufriss erkennen): Schwierigkeit 1",
         "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund- und Aufriss.",
         "Suche mit den Pfeiltasten den richtigen Grund- und Aufriss zum gegebenen Frontalriss.",
         // Its given picture holds no Kreuzriss, so neither does its set of labels.
         {{TViewKind::vkAufriss, {20, 25, 310, 25}, kCentred},
          {TViewKind::vkGrundriss, {20, 365, 310, 20}, kCentred},
          {TViewKind::vkFrontalriss, {520, 25, 250, 20}, kCentred}},
         {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, kCentred},
          {TViewKind::vkAufriss, {460, 25, 310, 20}, kCentred},
          {TViewKind::vkGrundriss, {460, 365, 310, 20}, kCentred}}},
        {2,
         "TKX3FS",
         "TKX3GS",
         TBorderKind::SizeableMinMax,
         "K3-S",
         TFrameKind::Cross,
         {{TViewKind::vkGrundriss,
           9,
           {507, 245},
           {97, 87},
           {6, 1},
           {33, 187},
           Column(hard, &TAcceptedKX3GS::Grundriss)},
          {TViewKind::vkAufriss,
           9,
           {507, 107},
           {97, 116},
           {6, 114},
           {33, 45},
           Column(hard, &TAcceptedKX3GS::Aufriss)},
          {TViewKind::vkKreuzriss, 0, {626, 107}, {87, 116}, {1, 114}, {162, 45}, {}}},
         "Kubrix 3 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2",
         "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund-, Auf- und "
         "Kreuzriss.",
         "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und Kreuzriss zum gegebenen "
         "Frontalriss.",
         {{TViewKind::vkAufriss, {20, 25, 155, 16}, kCentred},
          {TViewKind::vkKreuzriss, {170, 25, 155, 21}, kCentred},
          {TViewKind::vkGrundriss, {20, 365, 155, 21}, kCentred},
          {TViewKind::vkFrontalriss, {520, 25, 250, 21}, kCentred}},
         {{TViewKind::vkFrontalriss, {15, 25, 276, 16}, kCentred},
          {TViewKind::vkAufriss, {460, 25, 145, 20}, kRight},
          {TViewKind::vkKreuzriss, {615, 25, 155, 20}, kRight},
          {TViewKind::vkGrundriss, {460, 365, 155, 20}, kRight}}},
    };
}

// The body count is the acceptance table's: the rows of its table strips.
int BodyCount(const TDifficulty& difficulty) {
    for (const TStrip& strip : difficulty.Strips) {
        if (!strip.Accepted.empty()) {
            return static_cast<int>(strip.Accepted.size());
        }
    }
    return 0;
}

// Every strip avoids the body's number, not its accepted candidate, so a table strip may start
// on the accepted one.
TSelector Selector(const TStrip& strip, int buttonSuffix, int bodies) {
    return {strip.Kind, buttonSuffix, strip.Accepted.empty() ? bodies : strip.Candidates,
            strip.Accepted, TDrawAvoid::BodyNumber};
}

TExerciseConfig FrontalrissConfig(const TDifficulty& difficulty) {
    const int bodies = BodyCount(difficulty);
    return {3,
            difficulty.FrontalrissWindow,
            difficulty.Number,
            "Kubrix 3 (Frontalriss erkennen): Schwierigkeit " + std::to_string(difficulty.Number),
            bodies,
            {{TViewKind::vkFrontalriss, 0, bodies, {}, TDrawAvoid::BodyNumber}},
            difficulty.FrontalrissText,
            kConfirmInstruction};
}

TExerciseConfig NormalrissConfig(const TDifficulty& difficulty) {
    const int bodies = BodyCount(difficulty);
    TExerciseConfig config{
        3,  difficulty.NormalrissWindow, difficulty.Number,  difficulty.NormalrissCaption, bodies,
        {}, difficulty.NormalrissText,   kConfirmInstruction};
    int buttonSuffix = 0;
    for (const TStrip& strip : difficulty.Strips) {
        config.Selectors.push_back(Selector(strip, ++buttonSuffix, bodies));
    }
    return config;
}

constexpr int kCandidateUnitPx = 28;

TLevel Level(const TDifficulty& difficulty) {
    TLevel level;
    level.Difficulty = difficulty.Number;
    for (int k = 1; k <= BodyCount(difficulty); ++k) {
        level.Bodies.push_back(PictureName(difficulty.BodyPrefix, k, 2));
    }
    level.NearMissPrefix = std::string(difficulty.BodyPrefix) + "-";
    // One unit of depth in the Frontalriss: 12 pixels to the left and 12 up; kept clear of its
    // frame.
    level.Styles[TViewKind::vkFrontalriss] = {
        32, -12, 12, TViewPlacement::Centred, 10, {}, TFrameKind::Plain};
    for (const TStrip& strip : difficulty.Strips) {
        level.Styles[strip.Kind] = {kCandidateUnitPx, 0,           0, TViewPlacement::OnGrid, 0,
                                    strip.Grid,       std::nullopt};
    }
    return level;
}

TOwnLevelWindows Windows(const TDifficulty& difficulty) {
    const auto strip = [&difficulty](std::size_t s) -> const TStrip& {
        return difficulty.Strips.at(s);
    };
    return OwnPicturesLevel(
        {{"BL", "BR", "Leer", 2},
         {FrontalrissConfig(difficulty), difficulty.FrontalrissBorder,
          difficulty.FrontalrissLabels},
         {NormalrissConfig(difficulty), TBorderKind::SizeableMinMax, difficulty.NormalrissLabels},
         difficulty.Sheet,
         [&](std::size_t s, int) { return strip(s).At; },
         [&](std::size_t s, int) { return strip(s).Size; },
         [&](int) {
             std::vector<TSheetPart> parts;
             for (std::size_t s = 0; s < difficulty.Strips.size(); ++s) {
                 parts.push_back({s, strip(s).Given});
             }
             return parts;
         },
         Level(difficulty)});
}

TProgramDescription Build() {
    const std::vector<TDifficulty> difficulties = Difficulties();
    TOwnLevelWindows easy = Windows(difficulties[0]);
    TOwnLevelWindows hard = Windows(difficulties[1]);
    return {"Kubrix 3",
            "Frontalrisse",
            "Normalrisse",
            {{"TfrmMenu", "imgStart"}, {459, 345}, "KUBRIX 3", {"K3-L04", "K3-S07", "K3-L06"}},
            false,
            {{20, 420, 100, 25},
             {670, 420, 100, 25},
             {346, 420, 100, 25},
             "Label6",
             TFrameStyle::SunkenBox,
             {std::chrono::milliseconds(100), 45, 70, 330, 21, {145, 365, 91, 31}, "Schließen"}},
            {std::move(easy.Frontalriss), std::move(hard.Frontalriss), std::move(easy.Normalriss),
             std::move(hard.Normalriss)},
            {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
            {std::move(easy.Level), std::move(hard.Level)},
            // A cell edge, less its two end points, which other lines may still draw.
            kCandidateUnitPx - 1};
}

} // namespace

const TProgramDescription& Kubrix3Description() {
    static const TProgramDescription description = Build();
    return description;
}

} // namespace kubrix::program3
