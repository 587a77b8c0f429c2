#include "program1/description/Kubrix1Description.h"

#include "program1/description/Kubrix1Exercises.h"

#include <stdexcept>

namespace kubrix::program1 {

namespace {

constexpr int kSlotCount = 28;
// Tall enough for a hard Frontalriss; an easy one leaves the rows below it to the frame.
constexpr TSize kFrontalSlot{167, 152};
constexpr TSize kOrthoSlot{113, 113};

// Slot names: imgFr01, imgAr01, imgGr01 ...; in TfrmKX1Fr the 25th Grundriss slot was named
// with a capital I.
std::string SlotName(const std::string& windowClass, TViewKind view, int k) {
    const bool capital = windowClass == "TfrmKX1Fr" && view == TViewKind::vkGrundriss && k == 25;
    const std::string prefix = std::string(capital ? "I" : "i") + "mg" + ViewLetter(view) + "r";
    return PictureName(prefix, k, 2);
}

void AddSlots(TExerciseWindowDescription& window, TViewKind view, int count, TPoint topLeft,
              TSize size) {
    for (int k = 1; k <= count; ++k) {
        window.Pictures.push_back({SlotName(window.WindowClass, view, k), topLeft, size});
    }
}

const TExerciseConfig& Config(const char* windowClass, int difficulty) {
    const TExerciseConfig* config = FindKubrix1Exercise(windowClass, difficulty);
    if (config == nullptr) {
        throw std::logic_error(std::string("no Kubrix1 exercise for ") + windowClass);
    }
    return *config;
}

// Slot k shows the store's picture of body k.
void ShowBodies(TExerciseSetup& setup, const std::string& windowClass, TViewKind view,
                int difficulty) {
    for (int k = 1; k <= setup.Config.BodyCount; ++k) {
        setup.Pictures.emplace_back(
            SlotName(windowClass, view, k),
            TPictureRef{kStoreClass, PictureStore().List(view, difficulty).at(k - 1)});
    }
}

std::vector<std::string> SlotNames(const std::string& windowClass, TViewKind view, int count) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) {
        names.push_back(SlotName(windowClass, view, k));
    }
    return names;
}

TExerciseSetup FrontalrissSetup(const std::string& windowClass, int difficulty) {
    TExerciseSetup setup{Config("TfrmKX1Fr", difficulty), {}, {}, {}};
    const int bodies = setup.Config.BodyCount;
    for (int k = 1; k <= bodies; ++k) {
        setup.Given.push_back({SlotName(windowClass, TViewKind::vkAufriss, k),
                               SlotName(windowClass, TViewKind::vkGrundriss, k)});
    }
    setup.Strips.push_back(SlotNames(windowClass, TViewKind::vkFrontalriss, bodies));
    for (const TViewKind view :
         {TViewKind::vkFrontalriss, TViewKind::vkAufriss, TViewKind::vkGrundriss}) {
        ShowBodies(setup, windowClass, view, difficulty);
    }
    return setup;
}

// The candidate strips hold each distinct picture once, taken from the first body showing it.
TExerciseSetup NormalrissSetup(const std::string& windowClass, int difficulty) {
    TExerciseSetup setup{Config("TfrmKX1Gr", difficulty), {}, {}, {}};
    for (int k = 1; k <= setup.Config.BodyCount; ++k) {
        setup.Given.push_back({SlotName(windowClass, TViewKind::vkFrontalriss, k)});
    }
    ShowBodies(setup, windowClass, TViewKind::vkFrontalriss, difficulty);
    for (const TSelector& strip : setup.Config.Selectors) {
        const std::vector<int> bodies = StripBodies(strip.ViewIndexTable);
        if (static_cast<int>(bodies.size()) != strip.CandidateCount) {
            throw std::logic_error("a view index table does not fill its strip of " + windowClass);
        }
        setup.Strips.push_back(SlotNames(windowClass, strip.ViewKind, strip.CandidateCount));
        for (int c = 1; c <= strip.CandidateCount; ++c) {
            setup.Pictures.emplace_back(
                SlotName(windowClass, strip.ViewKind, c),
                TPictureRef{kStoreClass, PictureStore()
                                             .List(strip.ViewKind, difficulty)
                                             .at(static_cast<std::size_t>(
                                                 bodies[static_cast<std::size_t>(c - 1)] - 1))});
        }
    }
    return setup;
}

constexpr auto kCentred = TLabelAlignment::Centred;

TExerciseWindowDescription FrontalrissWindow() {
    TExerciseWindowDescription window{
        "TfrmKX1Fr",
        "Kubrix 1 (Frontalriss erkennen):",
        TLayoutFamily::Frontalriss,
        TBorderKind::Sizeable,
        {{TViewKind::vkAufriss, {20, 25, 310, 20}, kCentred},
         {TViewKind::vkGrundriss, {20, 365, 310, 20}, kCentred},
         {TViewKind::vkFrontalriss, {520, 25, 250, 20}, kCentred}},
        {{"Rahmen1", {30, 60}, {290, 290}}, {"Rahmen2", {530, 60}, {230, 230}}},
        {},
        {{TViewKind::vkAufriss}, {TViewKind::vkGrundriss}},
        {}};
    AddSlots(window, TViewKind::vkAufriss, kSlotCount, {118, 76}, kOrthoSlot);
    AddSlots(window, TViewKind::vkGrundriss, kSlotCount, {118, 221}, kOrthoSlot);
    AddSlots(window, TViewKind::vkFrontalriss, kSlotCount, {562, 99}, kFrontalSlot);
    for (const int difficulty : {1, 2}) {
        window.Setups.push_back(FrontalrissSetup(window.WindowClass, difficulty));
    }
    return window;
}

TExerciseWindowDescription NormalrissWindow() {
    TExerciseWindowDescription window{
        "TfrmKX1Gr",
        "Kubrix 1 (Grund- und Aufriss erkennen):",
        TLayoutFamily::Normalriss,
        TBorderKind::Sizeable,
        {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, kCentred},
         {TViewKind::vkAufriss, {460, 25, 310, 20}, kCentred},
         {TViewKind::vkGrundriss, {460, 365, 310, 20}, kCentred}},
        {{"Rahmen1", {30, 60}, {230, 230}}, {"Rahmen2", {470, 60}, {290, 290}}},
        {},
        {{TViewKind::vkFrontalriss}},
        {}};
    AddSlots(window, TViewKind::vkFrontalriss, kSlotCount, {62, 105}, kFrontalSlot);
    for (const int difficulty : {1, 2}) {
        window.Setups.push_back(NormalrissSetup(window.WindowClass, difficulty));
    }
    // As many slots as the longer strips of the two difficulties need.
    for (std::size_t s = 0; s < window.Setups.front().Strips.size(); ++s) {
        const TSelector& strip = window.Setups.back().Config.Selectors[s];
        AddSlots(window, strip.ViewKind, strip.CandidateCount,
                 strip.ViewKind == TViewKind::vkAufriss ? TPoint{558, 76} : TPoint{558, 221},
                 kOrthoSlot);
    }
    return window;
}

TProgramDescription Build() {
    return {"Kubrix 1",
            "Frontalriss",
            "Normalriss",
            {"TfrmMenu", "imgStart"},
            true,
            {{20, 410, 121, 35},
             {670, 410, 100, 35},
             "Label2",
             TFrameStyle::Etched,
             {std::chrono::milliseconds(80), 35, 60, 320, 31, {140, 360, 101, 36}, "S&chließen"}},
            {FrontalrissWindow(), NormalrissWindow()},
            {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}};
}

std::vector<std::string> StoreNamesAsMade() {
    std::vector<std::string> names;
    for (const int difficulty : {1, 2}) {
        const auto count = static_cast<int>(ViewIndexTable(difficulty).size());
        for (const TViewKind view :
             {TViewKind::vkFrontalriss, TViewKind::vkAufriss, TViewKind::vkGrundriss}) {
            for (int k = 1; k <= count; ++k) {
                names.push_back(StoreName(view, difficulty, k));
            }
        }
    }
    return names;
}

} // namespace

std::string StoreName(TViewKind view, int difficulty, int k) {
    if (view == TViewKind::vkKreuzriss) {
        throw std::invalid_argument("the picture store holds no Kreuzriss");
    }
    const bool capital = view == TViewKind::vkGrundriss && difficulty == 2 && k == 25;
    return PictureName(std::string(capital ? "I" : "i") + "mg" + ViewLetter(view) + "r" +
                           (difficulty == 1 ? "L" : "S"),
                       k, 2);
}

TSize StorePictureSize(TViewKind view, int difficulty) {
    if (view == TViewKind::vkFrontalriss) {
        return {167, difficulty == 1 ? 140 : 152};
    }
    return kOrthoSlot;
}

TPictureStore::TPictureStore(const std::vector<std::string>& namesAsMade) {
    for (const std::string& name : namesAsMade) {
        lists_[{name.at(3), name.at(5)}].push_back(name);
    }
}

const std::vector<std::string>& TPictureStore::List(TViewKind view, int difficulty) const {
    const auto found = lists_.find({ViewLetter(view), difficulty == 1 ? 'L' : 'S'});
    if (found == lists_.end()) {
        throw std::invalid_argument("the picture store holds no such list");
    }
    return found->second;
}

const TPictureStore& PictureStore() {
    static const TPictureStore store(StoreNamesAsMade());
    return store;
}

std::vector<int> StripBodies(const std::vector<int>& column) {
    std::vector<int> bodies;
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (column[i] > static_cast<int>(bodies.size())) {
            bodies.push_back(static_cast<int>(i) + 1);
        }
    }
    return bodies;
}

const TProgramDescription& Kubrix1Description() {
    static const TProgramDescription description = Build();
    return description;
}

} // namespace kubrix::program1
