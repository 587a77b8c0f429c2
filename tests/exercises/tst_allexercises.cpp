/*
 * Checks the exercise tables of the registered programs, then plays each configuration through
 * TExerciseState. One parameterised suite takes rows that carry program, window and setup, and
 * compares texts, strips and counts; a second takes the bare configuration and tests draws,
 * wrapping and verdicts. A plain test between them covers the menu entries and the lookup. The
 * rows hold pointers into the program descriptions, so those must stay in place until the tests
 * have run.
 */
#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/CaseName.h"
#include "engine/rules/tests/StateTools.h"
#include "tests/exercises/AllExercises.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace kubrix;
using kubrix::test::RightAnswer;
using kubrix::test::StepTo;
using kubrix::test::TRowName;

namespace {

// The difficulty is part of the name because one window class can hold several setups: difficulty
// 2 of class X becomes X/2.
std::string Name(const TExerciseConfig& config) {
    return config.WindowClass + "/" + std::to_string(config.Difficulty);
}

// The value a strip must not start on: program 1 avoids the right candidate, the others the
// body's number.
int Avoided(const TExerciseConfig& config, size_t strip, int body) {
    // Goes by the program number and not by the strip's DrawAvoid, so a wrong DrawAvoid in a table
    // cannot excuse the draws it causes. If body 3 has right candidate 5, program 1 must not start
    // on 5, the others not on 3.
    return config.Program == 1 ? config.Selectors[strip].CorrectIndex(body) : body;
}

// The views a pupil is asked for, as captions and instructions name them.
std::string AskedViews(const std::vector<TSelector>& strips) {
    // The set drops order and repeats: strips for Grundriss, Aufriss and Aufriss again still give
    // "Grund- und Aufriss".
    std::set<TViewKind> views;
    for (const TSelector& strip : strips) {
        views.insert(strip.ViewKind);
    }
    if (views == std::set{TViewKind::vkFrontalriss}) {
        return "Frontalriss";
    }
    if (views == std::set{TViewKind::vkAufriss, TViewKind::vkGrundriss}) {
        return "Grund- und Aufriss";
    }
    if (views == std::set{TViewKind::vkAufriss, TViewKind::vkGrundriss, TViewKind::vkKreuzriss}) {
        return "Grund-, Auf- und Kreuzriss";
    }
    // A combination without a caption of its own gets a text that makes the caption comparison
    // fail, so a new kind of task has to be added above.
    return "no task";
}

// Every exercise of every program, with its program and window.
struct TExerciseRow {
    // The row owns only its name; the three pointers lead into the registry's description, and
    // Window and Setup belong to Program.
    std::string Name;
    const TProgramDescription* Program;
    const TExerciseWindowDescription* Window;
    const TExerciseSetup* Setup;

    // GoogleTest finds this by argument-dependent lookup and prints the name in failures instead
    // of the row's raw bytes.
    friend void PrintTo(const TExerciseRow& row, std::ostream* os) { *os << row.Name; }
};

std::vector<TExerciseRow> EveryExercise() {
    std::vector<TExerciseRow> rows;
    for (const TProgram& program : Programs()) {
        for (const TExerciseWindowDescription& window : program.Description().Windows) {
            for (const TExerciseSetup& setup : window.Setups) {
                // The loop variables are references, so these are addresses of the registry's own
                // elements. Looping by value would leave pointers to copies that are gone after
                // each round.
                rows.push_back({Name(setup.Config), &program.Description(), &window, &setup});
            }
        }
    }
    return rows;
}

class ExerciseTest : public testing::TestWithParam<TExerciseRow> {};

// The caption names the program, the task its strips ask for and the difficulty; the
// instructions ask for the same views, given the window's views.
TEST_P(ExerciseTest, TextsNameWhatTheStripsAsk) {
    const TExerciseRow& row = GetParam();
    const TExerciseConfig& config = row.Setup->Config;
    const std::string asked = AskedViews(config.Selectors);
    const bool frontalriss = row.Window->Family == TLayoutFamily::Frontalriss;
    // Holds in both directions: a window of the Frontalriss family asks for nothing else, and no
    // other family asks for the Frontalriss alone.
    EXPECT_EQ(asked == "Frontalriss", frontalriss);
    // For title T, Frontalriss strips and difficulty 2 this expects "T (Frontalriss erkennen):
    // Schwierigkeit 2".
    EXPECT_EQ(config.Caption, row.Program->Title + " (" + asked + " erkennen): Schwierigkeit " +
                                  std::to_string(config.Difficulty));

    const std::string search = "Suche mit den Pfeiltasten den richtigen " + asked + " zu";
    // Comparing the cut-off beginning shows the actual text on failure; substr from 0 also copes
    // with a text shorter than the search phrase.
    EXPECT_EQ(config.Text1.substr(0, search.size()), search);
    bool givenKreuzriss = false;
    for (const std::vector<TViewKind>& views : row.Window->GivenViews) {
        givenKreuzriss |= std::count(views.begin(), views.end(), TViewKind::vkKreuzriss) > 0;
    }
    // The instructions mention the Kreuzriss exactly when it is given or asked for, so a needless
    // mention fails as well as a forgotten one.
    EXPECT_EQ(config.Text1.find("Kreuzriss") != std::string::npos,
              givenKreuzriss || asked.find("Kreuzriss") != std::string::npos);
    if (!frontalriss) {
        // The search phrase ends in "zu", and the "m" completes it to "zum gegebenen Frontalriss."
        EXPECT_EQ(config.Text1, search + "m gegebenen Frontalriss.");
    }
    EXPECT_EQ(config.Text2, "Bestätige die gefundene Lösung mit der Ok-Taste.");
}

// A window's strips keep their order and arrow buttons at every difficulty; an identity strip
// holds one candidate per body; the two exercises of a difficulty work on one set of bodies.
TEST_P(ExerciseTest, StripsAndCountsAgree) {
    const TExerciseRow& row = GetParam();
    const TExerciseConfig& config = row.Setup->Config;
    // Comparing with an empty list, rather than asking whether the result is empty, puts the
    // validator's messages into the failure output.
    EXPECT_EQ(ValidateConfig(config), std::vector<std::string>{});
    const std::vector<TSelector>& first = row.Window->Setups.front().Config.Selectors;
    // Must stop the test here: the loop indexes the first setup's strips by this setup's count and
    // would read past their end if the counts differed.
    ASSERT_EQ(config.Selectors.size(), first.size());
    for (size_t s = 0; s < config.Selectors.size(); ++s) {
        const TSelector& strip = config.Selectors[s];
        SCOPED_TRACE("strip " + std::to_string(s + 1));
        EXPECT_EQ(strip.ViewKind, first[s].ViewKind);
        EXPECT_EQ(strip.ButtonSuffix, first[s].ButtonSuffix);
        EXPECT_EQ(strip.DrawAvoid,
                  config.Program == 1 ? TDrawAvoid::CorrectIndex : TDrawAvoid::BodyNumber);
        // Without a table the body's number is itself the right candidate, so each body needs one.
        // A strip with a table may have a different number of candidates.
        if (strip.ViewIndexTable.empty()) {
            EXPECT_EQ(strip.CandidateCount, config.BodyCount);
        }
    }
    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                   TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
        // The four entries include the row's own exercise, which simply agrees with itself.
        const TExerciseConfig& other = ExerciseOf(*row.Program, entry).Setup->Config;
        if (other.Difficulty == config.Difficulty) {
            EXPECT_EQ(other.BodyCount, config.BodyCount) << other.WindowClass;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ExerciseTest, testing::ValuesIn(EveryExercise()), TRowName{});

// The menu opens each difficulty of each task; every exercise is found by its window class and
// difficulty, and nothing else is.
TEST(AllExercises, MenuOpensEveryExerciseAndFindFindsIt) {
    for (const TProgram& program : Programs()) {
        const TProgramDescription& description = program.Description();
        SCOPED_TRACE(description.Title);
        // Collects pairs of task and difficulty. If two entries led to the same pair, the set
        // would hold three elements instead of four and the comparison below would fail.
        std::set<std::pair<bool, int>> tasks;
        for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                       TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
            const TExercise exercise = ExerciseOf(description, entry);
            const bool frontalriss =
                entry == TMenuEntry::Frontalriss1 || entry == TMenuEntry::Frontalriss2;
            EXPECT_EQ(exercise.Window->Family == TLayoutFamily::Frontalriss, frontalriss);
            tasks.insert({frontalriss, exercise.Setup->Config.Difficulty});
        }
        EXPECT_EQ(tasks,
                  (std::set<std::pair<bool, int>>{{true, 1}, {true, 2}, {false, 1}, {false, 2}}));
        for (const TExerciseConfig* config : Exercises(description)) {
            // Compares addresses: the lookup must return the configuration inside the description,
            // not an equal one elsewhere.
            EXPECT_EQ(FindExercise(description, config->WindowClass, config->Difficulty), config);
            // The menu's difficulties are 1 and 2, so 3 with a known class must find nothing.
            EXPECT_EQ(FindExercise(description, config->WindowClass, 3), nullptr);
        }
        EXPECT_EQ(FindExercise(description, "", 1), nullptr);
    }
}

// Playing needs no program or window, so this row carries just the configuration, which it does
// not own.
struct TConfigRow {
    std::string Name;
    const TExerciseConfig* Config;

    friend void PrintTo(const TConfigRow& row, std::ostream* os) { *os << row.Name; }
};

std::vector<TConfigRow> EveryConfig() {
    std::vector<TConfigRow> rows;
    for (const TExerciseConfig* config : kubrix::test::AllExercises()) {
        rows.push_back({Name(*config), config});
    }
    return rows;
}

class EveryConfigTest : public testing::TestWithParam<TConfigRow> {};

// Checks a fresh draw by Start or Next.
void CheckFreshDraws(const TExerciseState& state) {
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    const TExerciseConfig& config = state.Config();
    const int body = state.CurrentBody();
    ASSERT_TRUE(body >= 1 && body <= config.BodyCount) << "body " << body;
    for (size_t s = 0; s < config.Selectors.size(); ++s) {
        // Strips are indexed from 0 but bodies and candidates count from 1, hence the inclusive
        // upper bounds and the s + 1 in the messages.
        const int candidate = state.Candidate(int(s));
        ASSERT_TRUE(candidate >= 1 && candidate <= config.Selectors[s].CandidateCount)
            << "body " << body << ", strip " << s + 1 << " starts on " << candidate;
        ASSERT_NE(candidate, Avoided(config, s, body))
            << "body " << body << ", strip " << s + 1 << " starts on " << candidate;
    }
}

// Plays many Starts and Nexts on the configuration and checks every fresh draw.
TEST_P(EveryConfigTest, NoStripStartsOnItsAvoidedValue) {
    const TExerciseConfig& config = *GetParam().Config;
    // The fixed seed repeats the same draws on each run. Per configuration, 200 openings with 1 +
    // 20 draws each give 4200 checked draws.
    TMersenneRandom random(1234);
    TExerciseState state(random);
    for (int opening = 0; opening < 200; ++opening) {
        state.Start(config);
        ASSERT_NO_FATAL_FAILURE(CheckFreshDraws(state));
        for (int next = 0; next < 20; ++next) {
            // Read before Next replaces it. Only Next must change the body; a new Start may draw
            // the same one again.
            const int previous = state.CurrentBody();
            // Next is granted only after a right verdict, so the strips are brought to the answer
            // and confirmed first.
            ASSERT_TRUE(StepTo(state, RightAnswer(state)));
            ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
            ASSERT_TRUE(state.Next());
            ASSERT_NE(state.CurrentBody(), previous);
            ASSERT_NO_FATAL_FAILURE(CheckFreshDraws(state));
        }
    }
}

TEST_P(EveryConfigTest, EveryStripWrapsAtBothEnds) {
    const TExerciseConfig& config = *GetParam().Config;
    TMersenneRandom random(5);
    TExerciseState state(random);
    state.Start(config);
    for (int s = 0; s < state.StripCount(); ++s) {
        SCOPED_TRACE("strip " + std::to_string(s + 1));
        const int m = config.Selectors[size_t(s)].CandidateCount;
        // The draw leaves the strip anywhere, so it is moved to 1 first. With 4 candidates, left
        // then gives 4 and right gives 1 again.
        ASSERT_TRUE(StepTo(state, s, 1));
        ASSERT_TRUE(state.Step(s, TDirection::Left));
        EXPECT_EQ(state.Candidate(s), m);
        ASSERT_TRUE(state.Step(s, TDirection::Right));
        EXPECT_EQ(state.Candidate(s), 1);
    }
}

// For each strip in turn: every other strip right and this one a step off is wrong; one
// step back makes it right.
TEST_P(EveryConfigTest, AllStripsButOneRightIsWrong) {
    const TExerciseConfig& config = *GetParam().Config;
    TMersenneRandom random(77);
    TExerciseState state(random);
    state.Start(config);
    for (int s = 0; s < state.StripCount(); ++s) {
        SCOPED_TRACE("strip " + std::to_string(s + 1));
        // Worked out anew in each round, because Next at the end of the last one drew another
        // body.
        auto answer = RightAnswer(state);
        const int m = config.Selectors[size_t(s)].CandidateCount;
        // One candidate to the right with wrapping: of 6 candidates, 5 becomes 6 and 6 becomes 1.
        // It differs from the right answer only if the strip has at least two candidates.
        answer[size_t(s)] = answer[size_t(s)] % m + 1;
        ASSERT_TRUE(StepTo(state, answer));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
        EXPECT_FALSE(state.OkEnabled());
        // Undoes the offset, also across the wrap, and makes Ok available again after the wrong
        // verdict.
        ASSERT_TRUE(state.Step(s, TDirection::Left));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
        // A solved body blocks the arrows, so the next strip needs a fresh one.
        ASSERT_TRUE(state.Next());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryConfigTest, testing::ValuesIn(EveryConfig()), TRowName{});

} // namespace
