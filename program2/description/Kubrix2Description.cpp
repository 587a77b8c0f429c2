#include "program2/description/Kubrix2Description.h"

#include <array>

namespace kubrix::program2 {

namespace {

// Upright bodies are 5 cells wide and 3 deep, lying ones 3 wide and 5 deep, all 8 high.
constexpr std::array<TBodyPictures, 15> kEasyBodies{{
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

constexpr std::array<TBodyPictures, 8> kHardBodies{{
    {{97, 154}, {97, 58}, {59, 154}}, // 1
    {{97, 154}, {97, 58}, {59, 154}}, // 2
    {{97, 154}, {97, 58}, {58, 154}}, // 3
    {{97, 154}, {97, 58}, {59, 154}}, // 4
    {{97, 154}, {97, 58}, {58, 154}}, // 5
    {{97, 154}, {97, 58}, {59, 154}}, // 6
    {{96, 154}, {96, 58}, {59, 154}}, // 7
    {{97, 154}, {97, 58}, {59, 154}}, // 8
}};

const std::array<TLevel, 2> kLevels{{
    {1, "TKX2FL", "TKX2GL", "K2-L", 2, kEasyBodies},
    {2, "TKX2FS", "TKX2GS", "K2-S", 1, kHardBodies},
}};

constexpr TSize kFrontalriss{230, 230};

// A lying body's Aufriss and Grundriss are narrow; both kinds end near the sheet's axis.
constexpr int kNarrowWidth = 59;
constexpr int kLeftWide = 507;
constexpr int kLeftNarrow = 545;

// Candidate k of every strip is the view of body k.
TSelector Identity(TViewKind kind, int buttonSuffix, int bodies) {
    return {kind, buttonSuffix, bodies, {}, TDrawAvoid::BodyNumber};
}

TExerciseConfig FrontalrissConfig(const TLevel& level) {
    const int bodies = static_cast<int>(level.Bodies.size());
    return {2,
            level.FrontalWindow,
            level.Difficulty,
            "Kubrix 2 (Frontalriss erkennen): Schwierigkeit " + std::to_string(level.Difficulty),
            bodies,
            {Identity(TViewKind::vkFrontalriss, 0, bodies)},
            "Suche mit den Pfeiltasten den richtigen Frontalriss zu den vorgegebenen Grund-, "
            "Auf- und Kreuzrissen.",
            kConfirmInstruction};
}

TExerciseConfig NormalrissConfig(const TLevel& level) {
    const int bodies = static_cast<int>(level.Bodies.size());
    return {2,
            level.NormalWindow,
            level.Difficulty,
            "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit " +
                std::to_string(level.Difficulty),
            bodies,
            {Identity(TViewKind::vkGrundriss, 1, bodies), Identity(TViewKind::vkAufriss, 2, bodies),
             Identity(TViewKind::vkKreuzriss, 3, bodies)},
            "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und Kreuzriss zum gegebenen "
            "Frontalriss.",
            kConfirmInstruction};
}

// Body k's candidate in a Normalriss strip: lying bodies' narrow Aufriss and Grundriss stand
// further right, so that both kinds end near the sheet's axis.
TPicturePlace CandidatePlace(TViewKind kind, const TBodyPictures& body, int kreuzrissLeft) {
    const auto left = [](TSize size) {
        return size.Width == kNarrowWidth ? kLeftNarrow : kLeftWide;
    };
    switch (kind) {
    case TViewKind::vkGrundriss:
        return {"", {left(body.Grundriss), 245}, body.Grundriss};
    case TViewKind::vkAufriss:
        return {"", {left(body.Aufriss), 70}, body.Aufriss};
    case TViewKind::vkKreuzriss:
    case TViewKind::vkFrontalriss:
        break;
    }
    return {"", {kreuzrissLeft, 70}, body.Kreuzriss};
}

TExerciseWindowDescription FrontalrissWindow(const TLevel& level, TBorderKind border) {
    constexpr auto centred = TLabelAlignment::Centred;
    return OwnPicturesWindow(FrontalrissConfig(level), TLayoutFamily::Frontalriss, border,
                             {{TViewKind::vkAufriss, {20, 25, 155, 20}, centred},
                              {TViewKind::vkKreuzriss, {175, 25, 155, 20}, centred},
                              {TViewKind::vkGrundriss, {20, 365, 155, 20}, centred},
                              {TViewKind::vkFrontalriss, {520, 25, 250, 20}, centred}},
                             level.Digits, [](TViewKind, int) {
                                 return TPicturePlace{"", {530, 60}, kFrontalriss};
                             });
}

TExerciseWindowDescription NormalrissWindow(const TLevel& level, int kreuzrissLeft) {
    return OwnPicturesWindow(
        NormalrissConfig(level), TLayoutFamily::Normalriss, TBorderKind::SizeableMinMax,
        {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, TLabelAlignment::Centred},
         {TViewKind::vkAufriss, {460, 25, 145, 20}, TLabelAlignment::Right},
         {TViewKind::vkKreuzriss, {615, 25, 155, 20}, TLabelAlignment::Right},
         {TViewKind::vkGrundriss, {460, 370, 155, 20}, TLabelAlignment::Right}},
        level.Digits, [&level, kreuzrissLeft](TViewKind kind, int k) {
            return CandidatePlace(kind, level.Bodies[static_cast<std::size_t>(k - 1)],
                                  kreuzrissLeft);
        });
}

TProgramDescription Build() {
    const TLevel& easy = kLevels[0];
    const TLevel& hard = kLevels[1];
    return {"Kubrix 2",
            "Frontalriss",
            "Normalrisse",
            {"TfrmMenu", "imgStart"},
            false,
            {{20, 420, 100, 25},
             {670, 420, 100, 25},
             "Label6",
             TFrameStyle::SunkenBox,
             {std::chrono::milliseconds(100), 45, 70, 330, 21, {145, 365, 91, 31}, "S&chließen"}},
            {FrontalrissWindow(easy, TBorderKind::FixedSingle),
             FrontalrissWindow(hard, TBorderKind::SizeableMinMax), NormalrissWindow(easy, 627),
             NormalrissWindow(hard, 626)},
            {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}};
}

} // namespace

std::span<const TLevel> Levels() {
    return kLevels;
}

const TProgramDescription& Kubrix2Description() {
    static const TProgramDescription description = Build();
    return description;
}

} // namespace kubrix::program2

namespace kubrix {

const std::vector<TExerciseConfig>& Kubrix2Exercises() {
    static const std::vector<TExerciseConfig> configs = [] {
        std::vector<TExerciseConfig> list;
        for (const TExerciseWindowDescription& window : program2::Kubrix2Description().Windows) {
            list.push_back(window.Setups.front().Config);
        }
        return list;
    }();
    return configs;
}

const TExerciseConfig* FindKubrix2Exercise(std::string_view windowClass) {
    for (const TExerciseConfig& config : Kubrix2Exercises()) {
        if (config.WindowClass == windowClass) {
            return &config;
        }
    }
    return nullptr;
}

} // namespace kubrix
