/*
 * Drives one TExerciseState through a million seeded random operations and keeps a plain model
 * beside it, comparing the whole snapshot after each step. The model cannot foresee draws, so
 * after Start and Next it checks them against the rules and adopts them. Verdicts, counters,
 * phases and strip movements it works out itself. Calls that must be refused leave the model
 * untouched, so the comparison also shows that they changed nothing.
 */
#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/StateTools.h"
#include "tests/exercises/AllExercises.h"

#include <gtest/gtest.h>
#include <random>

using namespace kubrix;
using kubrix::test::Snapshot;
using kubrix::test::TSnapshot;

namespace {

// An independent account of what the state should be, kept by the rules written out plainly.
struct TModel {
    // Null until the first operation starts an exercise. The methods below need it set, and a
    // current body of at least 1.
    const TExerciseConfig* Config = nullptr;
    TSnapshot Expected{};

    int Right(size_t strip) const {
        const auto& table = Config->Selectors[strip].ViewIndexTable;
        const int body = Expected.CurrentBody;
        // Bodies count from 1, the table from 0: with a table of 2, 3, 1, body 2 has right
        // candidate 3.
        return table.empty() ? body : table[size_t(body - 1)];
    }

    int Avoided(size_t strip) const {
        const bool byRight = Config->Selectors[strip].DrawAvoid == TDrawAvoid::CorrectIndex;
        return byRight ? Right(strip) : Expected.CurrentBody;
    }

    bool IsRight() const {
        for (size_t s = 0; s < Expected.Candidates.size(); ++s) {
            if (Expected.Candidates[s] != Right(s)) {
                return false;
            }
        }
        return true;
    }
};

void Bump(std::uint16_t& counter) {
    // The sum is an int and the cast wraps it, so 65535 is followed by 0.
    counter = std::uint16_t(counter + 1);
}

// A fresh draw by Start or Next: the model takes the body and candidates over after
// checking that they obey the draw rules.
bool AdoptDraw(TModel& model, const TExerciseState& state, int previousBody) {
    // Start passes 0 as the previous body, which no valid body equals, so a first draw may be any
    // of them.
    const int body = state.CurrentBody();
    if (body < 1 || body > model.Config->BodyCount || body == previousBody ||
        state.PreviousBody() != body) {
        return false;
    }
    // Set before the loop because Avoided reads the current body; with the old one it would check
    // against the wrong value.
    model.Expected.CurrentBody = body;
    model.Expected.PreviousBody = body;
    for (size_t s = 0; s < model.Config->Selectors.size(); ++s) {
        const int candidate = state.Candidate(int(s));
        if (candidate < 1 || candidate > model.Config->Selectors[s].CandidateCount) {
            return false;
        }
        model.Expected.Candidates[s] = candidate;
        if (candidate == model.Avoided(s)) {
            return false;
        }
    }
    return true;
}

TEST(Soak, MillionRandomOperations) {
    constexpr int Operations = 1'000'000;
    const auto configs = kubrix::test::AllExercises();
    TMersenneRandom engineRandom(424242);
    TExerciseState state(engineRandom);
    // Kept apart from the engine's generator so that the test's choices do not shift its draws.
    // Plain remainders are used because the standard fixes the output of mt19937 but not that of
    // its distributions.
    std::mt19937 pick(8128); // the test's own choices
    const auto chance = [&](int percent) { return int(pick() % 100) < percent; };
    const auto below = [&](int n) { return int(pick() % unsigned(n)); };

    TModel model;
    int rights = 0;
    int nexts = 0;
    for (int op = 0; op < Operations; ++op) {
        // Restarts about once in 4000 operations, from whatever phase the walk is in, so roughly
        // 250 times in all.
        if (model.Config == nullptr || pick() % 4000 == 0) {
            model.Config = configs[size_t(below(int(configs.size())))];
            state.Start(*model.Config);
            // Candidates must have its full size here, since AdoptDraw writes by index; the zeros
            // for the bodies are replaced by the draw.
            model.Expected = {.Started = true,
                              .CurrentBody = 0,
                              .PreviousBody = 0,
                              .Candidates = std::vector<int>(model.Config->Selectors.size()),
                              .Phase = TPhase::Choosing,
                              .BodiesUsed = 1,
                              .AttemptsOnBody = 0,
                              .TotalAttempts = 0,
                              .CorrectAnswers = 0};
            ASSERT_TRUE(AdoptDraw(model, state, 0)) << "draw at operation " << op;
        } else if (model.Expected.Phase == TPhase::Solved) {
            if (chance(90)) {
                ASSERT_TRUE(state.Next());
                ++nexts;
                const int previous = model.Expected.CurrentBody;
                ASSERT_TRUE(AdoptDraw(model, state, previous)) << "draw at operation " << op;
                model.Expected.AttemptsOnBody = 0;
                Bump(model.Expected.BodiesUsed);
                model.Expected.Phase = TPhase::Choosing;
            } else {
                // A solved body refuses arrows and a second confirmation until Next.
                ASSERT_FALSE(state.Step(below(state.StripCount()), TDirection::Left));
                ASSERT_EQ(state.Confirm(), std::nullopt);
            }
        } else if (model.Expected.Phase == TPhase::Choosing && chance(15)) {
            // Decided from the model before Confirm is called, so the verdict is predicted and not
            // copied.
            const bool right = model.IsRight();
            ASSERT_EQ(state.Confirm(), std::optional(right ? TVerdict::Right : TVerdict::Wrong));
            rights += right ? 1 : 0;
            if (right) {
                Bump(model.Expected.CorrectAnswers);
            }
            Bump(model.Expected.AttemptsOnBody);
            Bump(model.Expected.TotalAttempts);
            model.Expected.Phase = right ? TPhase::Solved : TPhase::Rejected;
        } else if (chance(3)) {
            // Next is refused while the body is unsolved, and a rejected answer cannot be
            // confirmed twice, so it counts as one attempt.
            ASSERT_FALSE(state.Next());
            if (model.Expected.Phase == TPhase::Rejected) {
                ASSERT_EQ(state.Confirm(), std::nullopt);
            }
        } else {
            // Mostly towards the right answer, so that bodies get solved now and then.
            const size_t s = size_t(below(state.StripCount()));
            const int m = model.Config->Selectors[s].CandidateCount;
            int& candidate = model.Expected.Candidates[s];
            // A strip that is not yet right moves right with a chance of 85 percent, otherwise by
            // coin toss. Wrapping brings it to the answer in the end.
            const bool toRight = chance(85) && candidate != model.Right(s);
            const auto direction = toRight || chance(50) ? TDirection::Right : TDirection::Left;
            ASSERT_TRUE(state.Step(int(s), direction));
            // With 5 candidates, right from 5 gives 5 % 5 + 1 = 1, and left from 1 gives (1 + 5 -
            // 2) % 5 + 1 = 5. Adding m keeps the remainder from going negative.
            candidate =
                direction == TDirection::Right ? candidate % m + 1 : (candidate + m - 2) % m + 1;
            // A step also takes a rejected answer back to choosing, which allows the next Confirm.
            model.Expected.Phase = TPhase::Choosing;
        }

        ASSERT_EQ(Snapshot(state), model.Expected) << "after operation " << op;
        const TPhase phase = model.Expected.Phase;
        ASSERT_EQ(state.ArrowsEnabled(), phase != TPhase::Solved);
        ASSERT_EQ(state.OkEnabled(), phase == TPhase::Choosing);
        ASSERT_EQ(state.NextEnabled(), phase == TPhase::Solved);
        // Asked in the middle of play, so Close must not disturb the state that the next operation
        // builds on.
        ASSERT_EQ(state.Close(), state.TotalAttempts() != 0);
        // Each solved body counts once, plus the one being worked on: three solved and a fourth
        // open give 3 + 1, and solving the fourth gives 4 + 0. The remainder follows the 16-bit
        // counters.
        const int bodiesExpected =
            (state.CorrectAnswers() + (phase == TPhase::Solved ? 0 : 1)) % 65536;
        ASSERT_EQ(int(state.BodiesUsed()), bodiesExpected);
    }
    // The walk must have reached every kind of step, or it proves little.
    EXPECT_GT(rights, 5000) << "right answers";
    EXPECT_GT(nexts, 5000) << "new bodies";
}

} // namespace
