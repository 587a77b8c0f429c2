#include "program1/description/Kubrix1Description.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace kubrix::program1 {

namespace {

// Positions of a body's Aufriss and Grundriss in the strips of distinct pictures of its
// difficulty, from 1; bodies with identical views share a position. Row k - 1 is body k.
struct TViewIndexRow {
    std::int32_t Aufriss;
    std::int32_t Grundriss;
};

const TViewIndexRow ViewIndexTableL[] = {
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 3},   {7, 6},   {8, 7},
    {9, 6},   {10, 8},  {11, 9},  {12, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 13},
    {16, 13}, {17, 14}, {18, 14}, {19, 15}, {20, 16}, {21, 17}, {12, 12},
};

const TViewIndexRow ViewIndexTableS[] = {
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
    {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14},
    {15, 15}, {16, 16}, {17, 17}, {18, 18}, {18, 19}, {19, 11}, {11, 20},
    {20, 21}, {13, 15}, {21, 22}, {14, 21}, {22, 23}, {23, 24}, {24, 25},
};

// One difficulty: its bodies are named Letter and their number in two digits, in the catalogue
// and in the store, and drawn at this scale.
struct TDifficulty {
    int Number;
    char Letter;
    std::span<const TViewIndexRow> Table;
    int UnitPx;
    int Oblique; // one unit of depth in the Frontalriss: this many pixels right and up
    TSize Frontalriss;
};

const TDifficulty kDifficulties[] = {
    {1, 'L', ViewIndexTableL, 22, 10, {167, 140}},
    {2, 'S', ViewIndexTableS, 19, 9, {167, 152}},
};

constexpr TSize kOrthoPicture{113, 113};

// The store keeps every picture of every body.
const std::string kStoreClass = "TfrmBilder";
const TViewKind kStoreViews[] = {TViewKind::vkFrontalriss, TViewKind::vkAufriss,
                                 TViewKind::vkGrundriss};

int BodyCount(const TDifficulty& difficulty) {
    return static_cast<int>(difficulty.Table.size());
}

// "imgArL07"; the 25th hard Grundriss has always been "ImgGrS25".
std::string StoreName(TViewKind view, const TDifficulty& difficulty, int k) {
    const bool capital = view == TViewKind::vkGrundriss && difficulty.Number == 2 && k == 25;
    return PictureName(
        std::string(capital ? "I" : "i") + "mg" + ViewLetter(view) + "r" + difficulty.Letter, k, 2);
}

TSize StoreSize(TViewKind view, const TDifficulty& difficulty) {
    return view == TViewKind::vkFrontalriss ? difficulty.Frontalriss : kOrthoPicture;
}

std::vector<int> Column(std::span<const TViewIndexRow> table, std::int32_t TViewIndexRow::*field) {
    std::vector<int> column;
    for (const TViewIndexRow& row : table) {
        column.push_back(row.*field);
    }
    return column;
}

// Each strip holds every distinct picture once, so its length is the column's largest value.
TSelector TableStrip(TViewKind kind, int buttonSuffix, std::vector<int> column) {
    const int count = *std::max_element(column.begin(), column.end());
    return {kind, buttonSuffix, count, std::move(column), TDrawAvoid::CorrectIndex};
}

TExerciseConfig FrontalrissConfig(const TDifficulty& difficulty) {
    const int bodies = BodyCount(difficulty);
    return {1,
            "TfrmKX1Fr",
            difficulty.Number,
            "Kubrix 1 (Frontalriss erkennen): Schwierigkeit " + std::to_string(difficulty.Number),
            bodies,
            {{TViewKind::vkFrontalriss, 0, bodies, {}, TDrawAvoid::CorrectIndex}},
            "Suche mit den Pfeiltasten den richtigen Frontalriss zu den vorgegebenen Grund- und "
            "Aufrissen.",
            kConfirmInstruction};
}

// The Aufriss strip is drawn first, on the second arrow pair.
TExerciseConfig NormalrissConfig(const TDifficulty& difficulty) {
    return {1,
            "TfrmKX1Gr",
            difficulty.Number,
            "Kubrix 1 (Grund- und Aufriss erkennen): Schwierigkeit " +
                std::to_string(difficulty.Number),
            BodyCount(difficulty),
            {TableStrip(TViewKind::vkAufriss, 2, Column(difficulty.Table, &TViewIndexRow::Aufriss)),
             TableStrip(TViewKind::vkGrundriss, 1,
                        Column(difficulty.Table, &TViewIndexRow::Grundriss))},
            "Suche mit den Pfeiltasten den richtigen Grund- und Aufriss zum gegebenen "
            "Frontalriss.",
            kConfirmInstruction};
}

// The windows hold no pictures of their own: their slots, all of one kind stacked at one place,
// show copies of the store's pictures. Slots are as many as the difficulties need and large
// enough for every picture: an easy Frontalriss leaves the rows below it to the frame.
int MostBodies() {
    int most = 0;
    for (const TDifficulty& difficulty : kDifficulties) {
        most = std::max(most, BodyCount(difficulty));
    }
    return most;
}

TSize SlotSize(TViewKind view) {
    TSize size{};
    for (const TDifficulty& difficulty : kDifficulties) {
        const TSize picture = StoreSize(view, difficulty);
        size = {std::max(size.Width, picture.Width), std::max(size.Height, picture.Height)};
    }
    return size;
}

// imgFr01, imgAr01, imgGr01 ...; in TfrmKX1Fr the 25th Grundriss slot was named with a capital I.
std::string SlotName(const std::string& windowClass, TViewKind view, int k) {
    const bool capital = windowClass == "TfrmKX1Fr" && view == TViewKind::vkGrundriss && k == 25;
    return PictureName(std::string(capital ? "I" : "i") + "mg" + ViewLetter(view) + "r", k, 2);
}

std::vector<std::string> SlotNames(const std::string& windowClass, TViewKind view, int count) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) {
        names.push_back(SlotName(windowClass, view, k));
    }
    return names;
}

void AddSlots(TExerciseWindowDescription& window, TViewKind view, int count, TPoint topLeft) {
    for (const std::string& name : SlotNames(window.WindowClass, view, count)) {
        window.Pictures.push_back({name, topLeft, SlotSize(view)});
    }
}

// Slot k of a view shows the store's picture of `bodies[k - 1]`.
void ShowBodies(TExerciseSetup& setup, const std::string& windowClass, TViewKind view,
                const TDifficulty& difficulty, const std::vector<int>& bodies) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        setup.Pictures.emplace_back(
            SlotName(windowClass, view, static_cast<int>(i) + 1),
            TPictureRef{kStoreClass, StoreName(view, difficulty, bodies[i])});
    }
}

std::vector<int> EveryBody(const TDifficulty& difficulty) {
    std::vector<int> bodies;
    for (int k = 1; k <= BodyCount(difficulty); ++k) {
        bodies.push_back(k);
    }
    return bodies;
}

// The bodies whose pictures make up a strip of distinct pictures: candidate c shows the first
// body whose index in the column is c.
std::vector<int> StripBodies(const std::vector<int>& column) {
    std::vector<int> bodies;
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (column[i] > static_cast<int>(bodies.size())) {
            bodies.push_back(static_cast<int>(i) + 1);
        }
    }
    return bodies;
}

TExerciseSetup FrontalrissSetup(const std::string& windowClass, const TDifficulty& difficulty) {
    TExerciseSetup setup{FrontalrissConfig(difficulty), {}, {}, {}};
    const std::vector<int> bodies = EveryBody(difficulty);
    for (const int k : bodies) {
        setup.Given.push_back({SlotName(windowClass, TViewKind::vkAufriss, k),
                               SlotName(windowClass, TViewKind::vkGrundriss, k)});
    }
    setup.Strips.push_back(SlotNames(windowClass, TViewKind::vkFrontalriss, BodyCount(difficulty)));
    for (const TViewKind view : kStoreViews) {
        ShowBodies(setup, windowClass, view, difficulty, bodies);
    }
    return setup;
}

TExerciseSetup NormalrissSetup(const std::string& windowClass, const TDifficulty& difficulty) {
    TExerciseSetup setup{NormalrissConfig(difficulty), {}, {}, {}};
    for (int k = 1; k <= BodyCount(difficulty); ++k) {
        setup.Given.push_back({SlotName(windowClass, TViewKind::vkFrontalriss, k)});
    }
    ShowBodies(setup, windowClass, TViewKind::vkFrontalriss, difficulty, EveryBody(difficulty));
    for (const TSelector& strip : setup.Config.Selectors) {
        setup.Strips.push_back(SlotNames(windowClass, strip.ViewKind, strip.CandidateCount));
        ShowBodies(setup, windowClass, strip.ViewKind, difficulty,
                   StripBodies(strip.ViewIndexTable));
    }
    return setup;
}

constexpr auto kCentred = TLabelAlignment::Centred;

TExerciseWindowDescription FrontalrissWindow() {
    const TPictureAreas areas = PictureAreas(TLayoutFamily::Frontalriss);
    TExerciseWindowDescription window{"TfrmKX1Fr",
                                      "Kubrix 1 (Frontalriss erkennen):",
                                      TLayoutFamily::Frontalriss,
                                      TBorderKind::Sizeable,
                                      {{TViewKind::vkAufriss, {20, 25, 310, 20}, kCentred},
                                       {TViewKind::vkGrundriss, {20, 365, 310, 20}, kCentred},
                                       {TViewKind::vkFrontalriss, {520, 25, 250, 20}, kCentred}},
                                      {FramePlace("Rahmen1", areas.Given, TFrameKind::Axis),
                                       FramePlace("Rahmen2", areas.Candidates, TFrameKind::Plain)},
                                      {},
                                      {{TViewKind::vkAufriss}, {TViewKind::vkGrundriss}},
                                      {}};
    AddSlots(window, TViewKind::vkAufriss, MostBodies(), {118, 76});
    AddSlots(window, TViewKind::vkGrundriss, MostBodies(), {118, 221});
    AddSlots(window, TViewKind::vkFrontalriss, MostBodies(), {562, 99});
    for (const TDifficulty& difficulty : kDifficulties) {
        window.Setups.push_back(FrontalrissSetup(window.WindowClass, difficulty));
    }
    return window;
}

TExerciseWindowDescription NormalrissWindow() {
    const TPictureAreas areas = PictureAreas(TLayoutFamily::Normalriss);
    TExerciseWindowDescription window{"TfrmKX1Gr",
                                      "Kubrix 1 (Grund- und Aufriss erkennen):",
                                      TLayoutFamily::Normalriss,
                                      TBorderKind::Sizeable,
                                      {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, kCentred},
                                       {TViewKind::vkAufriss, {460, 25, 310, 20}, kCentred},
                                       {TViewKind::vkGrundriss, {460, 365, 310, 20}, kCentred}},
                                      {FramePlace("Rahmen1", areas.Given, TFrameKind::Plain),
                                       FramePlace("Rahmen2", areas.Candidates, TFrameKind::Axis)},
                                      {},
                                      {{TViewKind::vkFrontalriss}},
                                      {}};
    AddSlots(window, TViewKind::vkFrontalriss, MostBodies(), {62, 105});
    for (const TDifficulty& difficulty : kDifficulties) {
        window.Setups.push_back(NormalrissSetup(window.WindowClass, difficulty));
    }
    // As many slots per strip as the longest strip of that view needs.
    for (std::size_t s = 0; s < window.Setups.front().Strips.size(); ++s) {
        const TViewKind view = window.Setups.front().Config.Selectors[s].ViewKind;
        int count = 0;
        for (const TExerciseSetup& setup : window.Setups) {
            count = std::max(count, setup.Config.Selectors[s].CandidateCount);
        }
        AddSlots(window, view, count,
                 view == TViewKind::vkAufriss ? TPoint{558, 76} : TPoint{558, 221});
    }
    return window;
}

// Every view is centred in its picture, so that bodies with equal views get equal pictures.
TLevel Level(const TDifficulty& difficulty) {
    TLevel level;
    level.Difficulty = difficulty.Number;
    level.Bodies = {};
    for (int k = 1; k <= BodyCount(difficulty); ++k) {
        level.Bodies.push_back(PictureName(std::string(1, difficulty.Letter), k, 2));
    }
    for (const TViewKind view : kStoreViews) {
        level.Styles[view] = {difficulty.UnitPx,
                              difficulty.Oblique,
                              difficulty.Oblique,
                              TViewPlacement::Centred,
                              2,
                              {},
                              std::nullopt};
        TBodyViews& views =
            level.Views.emplace_back(TBodyViews{view, StoreSize(view, difficulty), {}});
        for (int k = 1; k <= BodyCount(difficulty); ++k) {
            views.Pictures.push_back({{kStoreClass, StoreName(view, difficulty, k)}});
        }
    }
    return level;
}

TProgramDescription Build() {
    TProgramDescription program{
        "Kubrix 1",
        "Frontalriss",
        "Normalriss",
        {{"TfrmMenu", "imgStart"}, {456, 345}, "KUBRIX 1", {"L01", "S08", "L07"}},
        true,
        {{20, 410, 121, 35},
         {670, 410, 100, 35},
         {335, 410, 121, 35},
         "Label2",
         TFrameStyle::Etched,
         {std::chrono::milliseconds(80), 35, 60, 320, 31, {140, 360, 101, 36}, "S&chließen"}},
        {FrontalrissWindow(), NormalrissWindow()},
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {},
        // Two Frontalrisse must differ by at least a hard body's cell edge.
        kDifficulties[1].UnitPx};
    for (const TDifficulty& difficulty : kDifficulties) {
        program.Levels.push_back(Level(difficulty));
    }
    return program;
}

} // namespace

const TProgramDescription& Kubrix1Description() {
    static const TProgramDescription description = Build();
    return description;
}

} // namespace kubrix::program1
