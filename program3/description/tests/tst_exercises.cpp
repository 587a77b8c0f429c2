/*
 * Plays the TKX3GL and TKX3GS exercises from the program description against a scripted random
 * source. A test writes the draws into TScriptedRandom, starts a TExerciseState, which takes the
 * body and the first candidates from them, and then compares the verdict of Confirm. One suite
 * walks through every body and every strip, one judges fixed answers, and one checks which
 * candidates a start may show. The script has to be filled before Start is called.
 */
#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/CaseName.h"
#include "engine/rules/tests/ScriptedRandom.h"
#include "engine/rules/tests/StateTools.h"
#include "program3/description/Kubrix3Description.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace kubrix;
using kubrix::test::StepTo;
using kubrix::test::TRowName;
using kubrix::test::TScriptedRandom;

namespace {

const TExerciseConfig& Config(std::string_view windowClass) {
    const TExerciseConfig* config = nullptr;
    // Walks the whole list without stopping, so the last match would win if a window class came up
    // twice.
    for (const TExerciseConfig* each : Exercises(program3::Kubrix3Description())) {
        if (each->WindowClass == windowClass) {
            config = each;
        }
    }
    if (config == nullptr) {
        // Thrown so that a misspelt or dropped window class ends the test with its name instead of
        // a null dereference.
        throw std::logic_error(std::string(windowClass) + " missing");
    }
    return *config;
}

// The accepted candidate of each strip for the body, as the acceptance table gives it.
std::vector<int> AcceptedRow(const TExerciseConfig& config, int body) {
    // Read through CorrectIndex, so the row follows whatever the configuration holds. The written
    // answers in JudgingRows are what pins single table entries.
    std::vector<int> row;
    for (const TSelector& strip : config.Selectors) {
        row.push_back(strip.CorrectIndex(body));
    }
    return row;
}

// Starts on the body with candidates that no strip's avoid rule rejects.
void StartOn(TScriptedRandom& random, TExerciseState& state, const TExerciseConfig& config,
             int body) {
    random.Add({body});
    for (const TSelector& strip : config.Selectors) {
        // Never equals the body. With 9 candidates body 4 gives 5, body 9 wraps to 1, and body 11
        // gives 3, so Start needs no second round of draws.
        random.Add({body % strip.CandidateCount + 1});
    }
    state.Start(config);
}

class AcceptanceTableTest : public testing::TestWithParam<std::string_view> {};

// Each body is right with its row and wrong as soon as any one strip is off by one.
TEST_P(AcceptanceTableTest, JudgesEveryBody) {
    const std::string_view windowClass = GetParam();
    const TExerciseConfig& config = Config(windowClass);
    for (int body = 1; body <= config.BodyCount; ++body) {
        const auto row = AcceptedRow(config, body);
        // Pass -1 leaves the row as it is; the others shift one strip each. Without the cast to
        // int, -1 would be compared as a huge unsigned value and the loop would not run at all.
        for (int off = -1; off < int(row.size()); ++off) {
            TScriptedRandom random;
            TExerciseState state(random);
            StartOn(random, state, config, body);
            auto answer = row;
            if (off >= 0) {
                const int m = config.Selectors[size_t(off)].CandidateCount;
                // The next candidate, wrapping at the end: Aufriss 9 of TKX3GS body 7 becomes 1.
                answer[size_t(off)] = answer[size_t(off)] % m + 1;
            }
            ASSERT_TRUE(StepTo(state, answer)) << "body " << body << ", strip " << off + 1;
            const auto expected = off < 0 ? TVerdict::Right : TVerdict::Wrong;
            EXPECT_EQ(state.Confirm(), std::optional(expected))
                << "body " << body << ", strip " << off + 1 << " off";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, AcceptanceTableTest, testing::Values("TKX3GL", "TKX3GS"),
                         [](const auto& info) { return kubrix::test::CaseName(info.param); });

struct TJudgingRow {
    std::string_view Name;
    std::string_view WindowClass;
    int Body;
    std::vector<int> Answer;
    TVerdict Verdict;

    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name in
    // messages instead of its bytes.
    friend void PrintTo(const TJudgingRow& row, std::ostream* os) { *os << row.Name; }
};

// The last row answers body 4 with its own number on each strip. Only the Kreuzriss accepts that;
// the table wants (2,3,4).
const TJudgingRow JudgingRows[] = {
    {"GL body 3, G3 A1", "TKX3GL", 3, {3, 1}, TVerdict::Right},
    {"GL body 3, G3 A3", "TKX3GL", 3, {3, 3}, TVerdict::Wrong},
    {"GS body 5, (2,4,5)", "TKX3GS", 5, {2, 4, 5}, TVerdict::Right},
    {"GS body 5, Aufriss 5", "TKX3GS", 5, {2, 5, 5}, TVerdict::Wrong},
    {"GS body 12, (2,8,12)", "TKX3GS", 12, {2, 8, 12}, TVerdict::Right},
    {"GS body 4, own numbers", "TKX3GS", 4, {4, 4, 4}, TVerdict::Wrong},
};

class JudgingTest : public testing::TestWithParam<TJudgingRow> {};

TEST_P(JudgingTest, Cases) {
    const TJudgingRow& row = GetParam();
    TScriptedRandom random;
    TExerciseState state(random);
    StartOn(random, state, Config(row.WindowClass), row.Body);
    ASSERT_TRUE(StepTo(state, row.Answer));
    EXPECT_EQ(state.Confirm(), std::optional(row.Verdict));
}

INSTANTIATE_TEST_SUITE_P(Rows, JudgingTest, testing::ValuesIn(JudgingRows), TRowName{});

struct TStartRow {
    std::string_view Name;
    std::string_view WindowClass;
    // The draws in the order Start takes them: the body, then one per strip. If a strip hits the
    // body's number, all strips are drawn again but the body stays. In {5, 3, 5, 3, 2} the pair 3,
    // 5 is dropped for body 5 because of the Aufriss, and 3, 2 is kept.
    std::vector<int> Script;
    std::vector<int> Candidates;

    friend void PrintTo(const TStartRow& row, std::ostream* os) { *os << row.Name; }
};

// Table strips avoid the body's number, not the accepted candidate: where the two differ a
// strip may start on its accepted candidate.
const TStartRow StartRows[] = {
    {"GL body 10 starts on Aufriss 5", "TKX3GL", {10, 3, 5}, {3, 5}},
    {"GL body 11 starts on Aufriss 1", "TKX3GL", {11, 2, 1}, {2, 1}},
    {"GL body 5 never starts on Aufriss 5", "TKX3GL", {5, 3, 5, 3, 2}, {3, 2}},
    {"GL Grundriss never starts on the body", "TKX3GL", {10, 10, 5, 9, 5}, {9, 5}},
    {"GS body 3 starts on Grundriss 2", "TKX3GS", {3, 2, 1, 1}, {2, 1, 1}},
    {"GS body 2 never starts on Grundriss 2", "TKX3GS", {2, 2, 4, 1, 3, 4, 1}, {3, 4, 1}},
    {"GS body 10: 9-candidate strips never force a redraw",
     "TKX3GS",
     {10, 2, 8, 10, 2, 8, 1},
     {2, 8, 1}},
};

class StartTest : public testing::TestWithParam<TStartRow> {};

TEST_P(StartTest, MayShowAnAcceptedCandidate) {
    const TStartRow& row = GetParam();
    TScriptedRandom random;
    random.Add(row.Script);
    TExerciseState state(random);
    state.Start(Config(row.WindowClass));
    // Proves that the start took as many draws as the script holds, so an expected redraw did take
    // place.
    EXPECT_TRUE(random.Exhausted());
    for (size_t s = 0; s < row.Candidates.size(); ++s) {
        EXPECT_EQ(state.Candidate(int(s)), row.Candidates[s]) << "strip " << s + 1;
    }
    // A start is wrong even when a table strip shows its accepted candidate, since the identity
    // strip avoids the body's number, which is its only accepted one.
    EXPECT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
}

INSTANTIATE_TEST_SUITE_P(Rows, StartTest, testing::ValuesIn(StartRows), TRowName{});

} // namespace
