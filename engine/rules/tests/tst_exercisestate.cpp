/*
 * Drives an exercise state through its operations and checks candidates, phase, buttons and
 * counters afterwards. A wrong confirmation leads from Choosing to Rejected, a step leads back,
 * and a right one leads to Solved, from where Next draws another body. Most table-driven cases
 * script the random draws, so the number and order of draws are checked as well; the long runs use
 * a seeded generator for uniformity and for 16-bit wrapping. The state refers to the configuration
 * it was started with, so the test fixture owns the configurations and outlives each state.
 */
#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/CaseName.h"
#include "engine/rules/tests/ScriptedRandom.h"
#include "engine/rules/tests/StateTools.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace kubrix;
using kubrix::test::Snapshot;
using kubrix::test::StepTo;
using kubrix::test::TRowName;
using kubrix::test::TScriptedRandom;

namespace {

// Two strips as in a Normalriss exercise: an Aufriss table of 9 candidates in which bodies 1
// and 2 share candidate 3 and no body's right candidate is its own number, and an identity
// Grundriss strip.
const std::vector<int> AufrissTable{3, 3, 1, 2, 9, 4, 5, 6};

// The Aufriss strip looks its right candidate up at body - 1, so body 5 needs candidate 9. The
// Grundriss strip has an empty table and takes the body number itself. The avoid rule bears on the
// start candidates only, not on what counts as right.
TExerciseConfig Fixture(TDrawAvoid avoid) {
    return {
        1,
        "TKXTest",
        1,
        "Test",
        8,
        {{TViewKind::vkAufriss, 2, 9, AufrissTable, avoid}, {TViewKind::vkGrundriss, 1, 8, {}, avoid}},
        "",
        ""};
}

// With one strip and no table the right candidate is the body number, so stepping to the current
// body solves it. The long runs below rely on that.
TExerciseConfig SingleStrip() {
    return {2,        "TKXSingle", 2,
            "Single", 8,           {{TViewKind::vkFrontalriss, 0, 8, {}, TDrawAvoid::BodyNumber}},
            "",       ""};
}

// Start candidates that no avoid rule of the fixture rejects for the body.
std::array<int, 2> Harmless(int body) {
    // Both strips start one past their right candidate, wrapped at the strip's end. Body 5 gives 9
    // % 9 + 1 = 1 and 5 % 8 + 1 = 6.
    return {AufrissTable[static_cast<size_t>(body - 1)] % 9 + 1, body % 8 + 1};
}

// The situation a refused operation meets; the test has to reach it through regular operations
// first.
enum class TSituation { NotStarted, Choosing, Rejected, Solved };
// StepBelow and StepBeyond aim at strips -1 and 2, just outside the fixture's strips 0 and 1.
enum class TOperation { StepLeft, StepRight, StepBelow, StepBeyond, Confirm, Next };

// Checks for EXPECT_TRUE, so that a failure names the caller's line: one exercise checks the
// buttons and the counters many times. A failure shows what the state has.
testing::AssertionResult ButtonsAre(const TExerciseState& state, bool arrows, bool ok, bool next) {
    if (state.ArrowsEnabled() == arrows && state.OkEnabled() == ok && state.NextEnabled() == next) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "arrows " << state.ArrowsEnabled() << ", OK "
                                       << state.OkEnabled() << ", Next " << state.NextEnabled();
}

// The body on show is already counted in bodies, which is 1 right after Start. Next sets onBody
// back to 0, while total and correct run on through the exercise.
testing::AssertionResult CountersAre(const TExerciseState& state, int bodies, int onBody, int total,
                                     int correct) {
    if (state.BodiesUsed() == bodies && state.AttemptsOnBody() == onBody &&
        state.TotalAttempts() == total && state.CorrectAnswers() == correct) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "bodies used " << state.BodiesUsed() << ", attempts on the body "
           << state.AttemptsOnBody() << ", total attempts " << state.TotalAttempts()
           << ", correct answers " << state.CorrectAnswers();
}

class ExerciseStateTest : public testing::Test {
protected:
    // Kept as members because the state hands back the address of the configuration it was given;
    // a temporary passed to Start would leave it dangling.
    const TExerciseConfig byRight_ = Fixture(TDrawAvoid::CorrectIndex);
    const TExerciseConfig byBody_ = Fixture(TDrawAvoid::BodyNumber);
    const TExerciseConfig single_ = SingleStrip();
};

struct TStartRow {
    std::string_view Name;
    TDrawAvoid Avoid;
    // The body first, then one draw per strip for each round. In {5, 7, 5, 3, 4} the round (7, 5)
    // hits body 5's Grundriss, so both strips are drawn again as (3, 4).
    std::vector<int> Script;
    std::vector<int> Candidates;

    friend void PrintTo(const TStartRow& row, std::ostream* os) { *os << row.Name; }
};

constexpr auto ByRight = TDrawAvoid::CorrectIndex;
constexpr auto ByBody = TDrawAvoid::BodyNumber;

// Body 5: right Aufriss 9, right Grundriss 5.
const TStartRow StartRows[] = {
    {"no hit", ByRight, {5, 7, 2}, {7, 2}},
    {"hit in last strip redraws every strip", ByRight, {5, 7, 5, 3, 4}, {3, 4}},
    {"hit in first strip still draws the rest before redrawing", ByRight, {5, 9, 1, 6, 2}, {6, 2}},
    {"several rounds", ByRight, {5, 9, 5, 1, 5, 2, 3}, {2, 3}},
    {"right candidate avoided, body number allowed", ByRight, {5, 5, 1}, {5, 1}},
    {"body number avoided, right candidate allowed", ByBody, {5, 9, 1}, {9, 1}},
    {"body number hit redraws", ByBody, {5, 5, 1, 9, 2}, {9, 2}},
};

class StartTest : public ExerciseStateTest, public testing::WithParamInterface<TStartRow> {};

TEST_P(StartTest, DrawsBodyThenAllStripsJointly) {
    const TStartRow& row = GetParam();
    TScriptedRandom random;
    random.Add(row.Script);
    TExerciseState state(random);
    state.Start(row.Avoid == TDrawAvoid::CorrectIndex ? byRight_ : byBody_);

    // An empty script shows that each rejected round took a draw for both strips; one draw more
    // would have thrown.
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ(state.CurrentBody(), row.Script.front());
    // The previous body equals the current one as soon as a body is drawn, here and after Next.
    EXPECT_EQ(state.PreviousBody(), row.Script.front());
    EXPECT_EQ(state.Candidate(0), row.Candidates[0]);
    EXPECT_EQ(state.Candidate(1), row.Candidates[1]);
    EXPECT_EQ(state.Phase(), TPhase::Choosing);
    EXPECT_TRUE(ButtonsAre(state, true, true, false));
    EXPECT_TRUE(CountersAre(state, 1, 0, 0, 0));
    // With no attempt counted yet, closing does not call for the evaluation.
    EXPECT_FALSE(state.Close());
}

INSTANTIATE_TEST_SUITE_P(Rows, StartTest, testing::ValuesIn(StartRows), TRowName{});

struct TStepRow {
    std::string_view Name;
    std::vector<int> Script;
    int Strip;
    TDirection Direction;
    std::vector<int> Candidates;

    friend void PrintTo(const TStepRow& row, std::ostream* os) { *os << row.Name; }
};

constexpr auto Left = TDirection::Left;
constexpr auto Right = TDirection::Right;

// M is 9 for the first strip and 8 for the second. The scripted candidates keep clear of the right
// ones, (3, 1) for body 1 and (3, 2) for body 2, since a hit would ask for draws the script does
// not hold.
const TStepRow StepRows[] = {
    {"left from 1 gives M", {1, 1, 2}, 0, Left, {9, 2}},
    {"right from M gives 1", {1, 9, 2}, 0, Right, {1, 2}},
    {"inner left", {1, 5, 2}, 0, Left, {4, 2}},
    {"inner right", {1, 5, 2}, 0, Right, {6, 2}},
    {"second strip right from its M", {1, 2, 8}, 1, Right, {2, 1}},
    {"second strip left from 1", {2, 1, 1}, 1, Left, {1, 8}},
};

class StepTest : public ExerciseStateTest, public testing::WithParamInterface<TStepRow> {};

TEST_P(StepTest, WrapsAtBothEnds) {
    const TStepRow& row = GetParam();
    TScriptedRandom random;
    random.Add(row.Script);
    TExerciseState state(random);
    state.Start(byRight_);

    ASSERT_TRUE(state.Step(row.Strip, row.Direction));
    EXPECT_EQ(state.Candidate(0), row.Candidates[0]);
    EXPECT_EQ(state.Candidate(1), row.Candidates[1]);
    // A step moves one strip only; the body and the counters stay as they were.
    EXPECT_EQ(state.CurrentBody(), row.Script.front());
    EXPECT_TRUE(CountersAre(state, 1, 0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Rows, StepTest, testing::ValuesIn(StepRows), TRowName{});

struct TConfirmRow {
    std::string_view Name;
    int Body;
    std::vector<int> Answer;
    TVerdict Verdict;

    friend void PrintTo(const TConfirmRow& row, std::ostream* os) { *os << row.Name; }
};

// Bodies 1 and 2 share Aufriss 3, so only the Grundriss tells them apart. Body 3 needs Aufriss 1
// from the table, which makes its own number wrong there.
const TConfirmRow ConfirmRows[] = {
    {"both right", 5, {9, 5}, TVerdict::Right},
    {"only the Grundriss wrong", 5, {9, 4}, TVerdict::Wrong},
    {"only the Aufriss wrong", 5, {8, 5}, TVerdict::Wrong},
    {"shared Aufriss, body 1", 1, {3, 1}, TVerdict::Right},
    {"shared Aufriss, body 2", 2, {3, 2}, TVerdict::Right},
    {"shared Aufriss with the other body's Grundriss", 2, {3, 1}, TVerdict::Wrong},
    {"body number in a table strip", 3, {3, 3}, TVerdict::Wrong},
};

class ConfirmTest : public ExerciseStateTest, public testing::WithParamInterface<TConfirmRow> {};

TEST_P(ConfirmTest, JudgesTheWholeCombination) {
    const TConfirmRow& row = GetParam();
    // Start never shows a right candidate under this avoid rule, so the answer has to be stepped
    // to. Body 5 starts at (1, 6) and takes eight and seven steps to reach (9, 5).
    const auto start = Harmless(row.Body);
    TScriptedRandom random{row.Body, start[0], start[1]};
    TExerciseState state(random);
    state.Start(byRight_);
    ASSERT_TRUE(StepTo(state, row.Answer));

    // Confirm returns an empty optional when it refuses, so comparing with a filled one tells a
    // refusal from a wrong answer.
    EXPECT_EQ(state.Confirm(), std::optional(row.Verdict));
}

INSTANTIATE_TEST_SUITE_P(Rows, ConfirmTest, testing::ValuesIn(ConfirmRows), TRowName{});

// One exercise from Start through wrong and right answers to the next bodies; the
// counters, phase and buttons after every operation. Body 5 is right with (9, 5).
TEST_F(ExerciseStateTest, CountersAndPhasesThroughAnExercise) {
    // Body 5 starts at (8, 4): both strips are wrong, and each is one step right of being solved.
    TScriptedRandom random{5, 8, 4};
    TExerciseState state(random);
    state.Start(byRight_);
    EXPECT_TRUE(CountersAre(state, 1, 0, 0, 0));
    EXPECT_TRUE(ButtonsAre(state, true, true, false));
    EXPECT_FALSE(state.Close());

    ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
    EXPECT_EQ(state.Phase(), TPhase::Rejected);
    // After a wrong answer OK stays off until a strip is stepped, so the same confirmation cannot
    // be counted twice in a row.
    EXPECT_TRUE(ButtonsAre(state, true, false, false));
    EXPECT_TRUE(CountersAre(state, 1, 1, 1, 0));
    // One attempt is enough to call for the evaluation, even a wrong one on an unsolved body.
    EXPECT_TRUE(state.Close());

    // The same combination again needs a step away and back, and counts again.
    ASSERT_TRUE(state.Step(0, TDirection::Right));
    EXPECT_EQ(state.Phase(), TPhase::Choosing);
    EXPECT_TRUE(ButtonsAre(state, true, true, false));
    ASSERT_TRUE(state.Step(0, TDirection::Left));
    ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
    EXPECT_TRUE(CountersAre(state, 1, 2, 2, 0));

    // Only the combination counts, as the strips show it now.
    ASSERT_TRUE(state.Step(1, TDirection::Right)); // (8, 5)
    ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
    ASSERT_TRUE(state.Step(1, TDirection::Right)); // (8, 6)
    ASSERT_TRUE(state.Step(0, TDirection::Right)); // (9, 6)
    ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
    ASSERT_TRUE(state.Step(1, TDirection::Left)); // (9, 5)
    ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
    EXPECT_EQ(state.Phase(), TPhase::Solved);
    // Once solved, the strips are locked and Next is the only way on.
    EXPECT_TRUE(ButtonsAre(state, false, false, true));
    // The five attempts are (8, 4) twice, then (8, 5), (9, 6) and (9, 5).
    EXPECT_TRUE(CountersAre(state, 1, 5, 5, 1));

    // Body 5 again is thrown away; body 2 avoids Aufriss 3 and Grundriss 2.
    random.Add({5, 5, 2, 1, 3});
    // A repeated body costs a single draw and none for the strips: 5 and 5 are dropped, 2 becomes
    // the body, and 1 and 3 fill the strips in one round.
    ASSERT_TRUE(state.Next());
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ(state.CurrentBody(), 2);
    EXPECT_EQ(state.PreviousBody(), 2);
    EXPECT_EQ(state.Candidate(0), 1);
    EXPECT_EQ(state.Candidate(1), 3);
    EXPECT_EQ(state.Phase(), TPhase::Choosing);
    EXPECT_TRUE(ButtonsAre(state, true, true, false));
    // The attempts on the body start again at 0, while the total of 5 and the one right answer
    // carry over.
    EXPECT_TRUE(CountersAre(state, 2, 0, 5, 1));

    // Right at the first confirmation.
    ASSERT_TRUE(StepTo(state, {3, 2}));
    ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
    EXPECT_TRUE(CountersAre(state, 2, 1, 6, 2));
    random.Add({7, 1, 1});
    ASSERT_TRUE(state.Next());
    EXPECT_TRUE(CountersAre(state, 3, 0, 6, 2));
    // The total decides, not the attempts on the new body, which are still 0 here.
    EXPECT_TRUE(state.Close());
}

struct TRefusedRow {
    std::string_view Name;
    TSituation Situation;
    TOperation Operation;

    friend void PrintTo(const TRefusedRow& row, std::ostream* os) { *os << row.Name; }
};

using S = TSituation;
using O = TOperation;

// Stepping a valid strip while rejected has no row because it is allowed and leads back to
// Choosing.
const TRefusedRow RefusedRows[] = {
    {"step before start", S::NotStarted, O::StepLeft},
    {"confirm before start", S::NotStarted, O::Confirm},
    {"next before start", S::NotStarted, O::Next},
    {"next while choosing", S::Choosing, O::Next},
    {"strip -1", S::Choosing, O::StepBelow},
    {"strip past the last", S::Choosing, O::StepBeyond},
    {"confirm while rejected", S::Rejected, O::Confirm},
    {"next while rejected", S::Rejected, O::Next},
    {"strip past the last while rejected", S::Rejected, O::StepBeyond},
    {"step left while solved", S::Solved, O::StepLeft},
    {"step right while solved", S::Solved, O::StepRight},
    {"confirm while solved", S::Solved, O::Confirm},
};

class RefusedOperationTest : public ExerciseStateTest,
                             public testing::WithParamInterface<TRefusedRow> {};

TEST_P(RefusedOperationTest, ChangesNothing) {
    const TRefusedRow& row = GetParam();
    TScriptedRandom random; // any draw would throw
    TExerciseState state(random);
    if (row.Situation != TSituation::NotStarted) {
        // Holds just the draws Start needs, so an operation under test that draws would still
        // throw.
        random.Add({5, 8, 4});
        state.Start(byRight_);
    }
    if (row.Situation == TSituation::Rejected) {
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
    }
    if (row.Situation == TSituation::Solved) {
        // Starting from (8, 4), this takes one step on each strip.
        ASSERT_TRUE(StepTo(state, {9, 5}));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
    }
    // Taken only after the situation is reached, so the setup's own changes do not count as
    // changes.
    const auto before = Snapshot(state);

    switch (row.Operation) {
    case TOperation::StepLeft:
        EXPECT_FALSE(state.Step(0, TDirection::Left));
        break;
    case TOperation::StepRight:
        EXPECT_FALSE(state.Step(1, TDirection::Right));
        break;
    case TOperation::StepBelow:
        EXPECT_FALSE(state.Step(-1, TDirection::Right));
        break;
    case TOperation::StepBeyond:
        EXPECT_FALSE(state.Step(2, TDirection::Left));
        break;
    case TOperation::Confirm:
        EXPECT_EQ(state.Confirm(), std::nullopt);
        break;
    case TOperation::Next:
        EXPECT_FALSE(state.Next());
        break;
    }
    EXPECT_EQ(Snapshot(state), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedOperationTest, testing::ValuesIn(RefusedRows), TRowName{});

TEST_F(ExerciseStateTest, NotStartedShowsNothingEnabled) {
    TScriptedRandom random;
    TExerciseState state(random);
    EXPECT_TRUE(ButtonsAre(state, false, false, false));
    EXPECT_FALSE(state.Close());
    // Before Start there is no configuration to refer to, so asking for one throws.
    EXPECT_THROW(state.Config(), std::logic_error);
}

TEST_F(ExerciseStateTest, NextNeverRepeatsThePreviousBodyAndIsUniform) {
    // Per previous body the next one should be uniform over the 7 others: 8 rows of
    // 7 cells, 48 degrees of freedom. 84.04 is the chi-square bound at significance 0.001;
    // the seed is fixed, so the outcome never changes from run to run.
    constexpr int Bodies = 8;
    // About 7000 visits to each body and so about 1000 for each allowed successor, enough for the
    // chi-square approximation.
    constexpr int Rounds = 56000;
    constexpr double Bound = 84.04;

    TMersenneRandom random(20240611);
    TExerciseState state(random);
    state.Start(single_);
    // One larger than the number of bodies, so that body numbers from 1 index directly; row and
    // column 0 stay unused.
    std::array<std::array<int, Bodies + 1>, Bodies + 1> counts{};
    for (int i = 0; i < Rounds; ++i) {
        const int previous = state.CurrentBody();
        ASSERT_TRUE(StepTo(state, {previous}));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
        ASSERT_TRUE(state.Next());
        ASSERT_EQ(state.PreviousBody(), state.CurrentBody());
        ++counts[previous][state.CurrentBody()];
    }

    double chiSquare = 0;
    for (int from = 1; from <= Bodies; ++from) {
        EXPECT_EQ(counts[from][from], 0) << "body " << from << " followed itself";
        int row = 0;
        for (int to = 1; to <= Bodies; ++to) {
            row += counts[from][to];
        }
        // Uses the row's own sum because the bodies are not visited equally often. With 7000
        // visits each of the 7 others is expected 1000 times, and a count of 1030 adds 900 / 1000
        // = 0.9. A body never visited would turn the sum into NaN, which fails the final
        // comparison.
        const double expected = row / double(Bodies - 1);
        for (int to = 1; to <= Bodies; ++to) {
            // The body itself is no possible outcome; its count of 0 would add the whole expected
            // value to the sum.
            if (to != from) {
                const double d = counts[from][to] - expected;
                chiSquare += d * d / expected;
            }
        }
    }
    EXPECT_LT(chiSquare, Bound) << "chi-square of the next bodies";
}

TEST_F(ExerciseStateTest, CountersWrapAt16Bits) {
    TMersenneRandom random(7);
    TExerciseState state(random);
    state.Start(single_);
    for (int i = 0; i < 65535; ++i) {
        ASSERT_TRUE(StepTo(state, {state.CurrentBody()}));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
        ASSERT_TRUE(state.Next());
    }
    // The bodies began at 1, so 65535 calls of Next bring them to 65536, which wraps to 0. The
    // total and the right answers began at 0 and stand at their largest value.
    EXPECT_TRUE(CountersAre(state, 0, 0, 65535, 65535));

    ASSERT_TRUE(StepTo(state, {state.CurrentBody()}));
    ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
    // One more right answer wraps both the total and the right answers to 0, while this body has
    // its first attempt.
    EXPECT_TRUE(CountersAre(state, 0, 1, 0, 0));
    // Wrapped to 0, the total no longer calls for the evaluation.
    EXPECT_FALSE(state.Close());
}

TEST_F(ExerciseStateTest, AttemptsOnOneBodyWrapAt16Bits) {
    TMersenneRandom random(11);
    TExerciseState state(random);
    state.Start(byRight_);
    // Strip 1 never moves and starts wrong, so every answer is wrong.
    for (int i = 0; i < 65536; ++i) {
        // The step is needed to leave Rejected, or Confirm would refuse. It also takes strip 0
        // past its right candidate again and again, so only strip 1 keeps the answers wrong.
        ASSERT_TRUE(state.Step(0, TDirection::Right));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
    }
    // 65536 attempts bring both attempt counters round to 0; the body count stays 1 because Next
    // was never called.
    EXPECT_TRUE(CountersAre(state, 1, 0, 0, 0));
}

TEST_F(ExerciseStateTest, StartAgainBeginsAFreshExercise) {
    TMersenneRandom random(3);
    TExerciseState state(random);
    state.Start(byRight_);
    ASSERT_TRUE(StepTo(state, kubrix::test::RightAnswer(state)));
    ASSERT_TRUE(state.Confirm().has_value());
    ASSERT_TRUE(state.Next());
    // The new body's start candidates avoid the right ones, so this is a wrong answer. The restart
    // below therefore meets a rejected phase and counters from two bodies.
    ASSERT_TRUE(state.Confirm().has_value());

    state.Start(single_);
    // Comparing addresses shows that the state refers to the caller's object and keeps no copy.
    EXPECT_EQ(&state.Config(), &single_);
    EXPECT_EQ(state.StripCount(), 1);
    EXPECT_EQ(state.Phase(), TPhase::Choosing);
    EXPECT_TRUE(CountersAre(state, 1, 0, 0, 0));
    EXPECT_FALSE(state.Close());
}

TEST_F(ExerciseStateTest, StartRefusesAnUnusableConfig) {
    TExerciseConfig broken = byRight_;
    // Entry 4 belongs to body 5, and 10 lies past the strip's 9 candidates.
    broken.Selectors[0].ViewIndexTable[4] = 10;

    TScriptedRandom random{5, 8, 4};
    TExerciseState state(random);
    EXPECT_THROW(state.Start(broken), std::invalid_argument);
    EXPECT_FALSE(state.IsStarted());

    // Needs all three scripted draws, so it also proves that the refused start took none.
    state.Start(byRight_);
    // Moves phase and counters off their start values; otherwise a refused start that reset them
    // could go unnoticed.
    ASSERT_TRUE(state.Confirm().has_value());
    const auto before = Snapshot(state);
    EXPECT_THROW(state.Start(broken), std::invalid_argument);
    EXPECT_EQ(Snapshot(state), before);
    // The running exercise must still refer to its old configuration, which the snapshot does not
    // cover.
    EXPECT_EQ(&state.Config(), &byRight_);
}

} // namespace
