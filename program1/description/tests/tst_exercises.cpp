/*
 * Checks the exercises of the window TfrmKX1Gr as the program description delivers them: first the
 * numbering of the two strips, then the verdicts that follow from it, then how a round's start is
 * drawn. A scripted random source fixes the body and the start candidates, so each round is
 * repeatable. The judging rows hold literal table values and have to be adapted when the tables
 * change.
 */
#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/CaseName.h"
#include "engine/rules/tests/ScriptedRandom.h"
#include "engine/rules/tests/StateTools.h"
#include "program1/description/Kubrix1Description.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using namespace kubrix;
using kubrix::test::StepTo;
using kubrix::test::TRowName;
using kubrix::test::TScriptedRandom;

namespace {

// Throws instead of handing on a null pointer, so a missing window ends the test with a named
// cause.
const TExerciseConfig& Normalriss(int difficulty) {
    const TExerciseConfig* config =
        FindExercise(program1::Kubrix1Description(), "TfrmKX1Gr", difficulty);
    if (config == nullptr) {
        throw std::logic_error("TfrmKX1Gr missing at difficulty " + std::to_string(difficulty));
    }
    return *config;
}

class ViewIndexTableTest : public testing::TestWithParam<int> {};

// Each column numbers the distinct pictures in body order, so a new value is one more than the
// largest before it, and the largest is the strip's length; the two values together tell the
// bodies apart.
TEST_P(ViewIndexTableTest, Invariants) {
    const TExerciseConfig& config = Normalriss(GetParam());
    ASSERT_EQ(config.Selectors.size(), 2u);
    std::set<std::pair<int, int>> pairs;
    std::vector<int> largest(2, 0);
    for (int body = 1; body <= config.BodyCount; ++body) {
        std::pair<int, int> pair;
        for (size_t s = 0; s < 2; ++s) {
            const int value = config.Selectors[s].CorrectIndex(body);
            // At difficulty 1, body 6 has Grundriss 3 when the largest so far is 5, a reuse; body
            // 7 brings 6, the next new picture. A 7 there would skip a position and fail.
            EXPECT_TRUE(value >= 1 && value <= largest[s] + 1)
                << ViewKindLabel(config.Selectors[s].ViewKind) << " of body " << body << ": "
                << value;
            largest[s] = std::max(largest[s], value);
            (s == 0 ? pair.first : pair.second) = value;
        }
        // Body 23's pair 12, 12 passes although bodies 12 and 13 have Aufriss 12 too, because
        // their Grundriss values are 10 and 11.
        EXPECT_TRUE(pairs.insert(pair).second) << "body " << body << " repeats an earlier pair";
    }
    for (size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(config.Selectors[s].CandidateCount, largest[s]);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ViewIndexTableTest, testing::Values(1, 2));

struct TJudgingRow {
    std::string_view Name;
    int Difficulty;
    int Body;
    // This and the next field are the candidates the player stops on, not necessarily the right
    // ones.
    int Aufriss;
    int Grundriss;
    TVerdict Verdict;

    friend void PrintTo(const TJudgingRow& row, std::ostream* os) { *os << row.Name; }
};

constexpr auto Right = TVerdict::Right;
constexpr auto Wrong = TVerdict::Wrong;

const TJudgingRow JudgingRows[] = {
    {"L body 23 shares Aufriss 12", 1, 23, 12, 12, Right},
    {"L body 12 on Aufriss 12", 1, 12, 12, 10, Right},
    {"L body 13 on Aufriss 12", 1, 13, 12, 11, Right},
    {"L body 13 with body 23's Grundriss", 1, 13, 12, 12, Wrong},
    {"L body 9 on body 7's Grundriss", 1, 9, 9, 6, Right},
    {"L body 9 by its own number", 1, 9, 9, 9, Wrong},
    {"S body 20", 2, 20, 19, 11, Right},
    {"S body 21", 2, 21, 11, 20, Right},
    {"S body 25", 2, 25, 14, 21, Right},
    {"S body 25 by its own number", 2, 25, 14, 25, Wrong},
    {"S body 19 shares Aufriss 18", 2, 19, 18, 19, Right},
};

class JudgingTest : public testing::TestWithParam<TJudgingRow> {};

TEST_P(JudgingTest, ByTheTable) {
    const TJudgingRow& row = GetParam();
    // Start candidates 1 and 1 are right for body 1 only.
    TScriptedRandom random{row.Body, 1, 1};
    TExerciseState state(random);
    state.Start(Normalriss(row.Difficulty));
    // If these candidates were not reached, the verdict would belong to another position, so a
    // failed step ends the test here.
    ASSERT_TRUE(StepTo(state, {row.Aufriss, row.Grundriss}));
    EXPECT_EQ(state.Confirm(), std::optional(row.Verdict));
}

INSTANTIATE_TEST_SUITE_P(Rows, JudgingTest, testing::ValuesIn(JudgingRows), TRowName{});

// The Aufriss strip is drawn first, from 1..21, and each strip avoids the right candidate,
// not the body number: body 13 (right with 12, 11) may start on Aufriss 13.
TEST(Kubrix1Normalriss, DrawOrderAndAvoidedValues) {
    // After body 13 come three pairs of Aufriss and Grundriss: 12, 1 is dropped because Aufriss 12
    // is right, 20, 11 because Grundriss 11 is right, and 13, 1 stays. One right candidate thus
    // discards both draws. The 20 fits the Aufriss strip but not the Grundriss strip with its 17
    // pictures, which pins the order.
    TScriptedRandom random{13, 12, 1, 20, 11, 13, 1};
    TExerciseState state(random);
    state.Start(Normalriss(1));
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ(state.Config().Selectors[0].ViewKind, TViewKind::vkAufriss);
    EXPECT_EQ(state.Config().Selectors[0].ButtonSuffix, 2);
    EXPECT_EQ(state.Candidate(0), 13);
    EXPECT_EQ(state.Candidate(1), 1);
}

} // namespace
