#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/ScriptedRandom.h"
#include "engine/rules/tests/StateTools.h"

#include <QtTest/QtTest>
#include <array>

using namespace kubrix;
using kubrix::test::Snapshot;
using kubrix::test::StepTo;
using kubrix::test::TScriptedRandom;

Q_DECLARE_METATYPE(kubrix::TDrawAvoid)
Q_DECLARE_METATYPE(kubrix::TDirection)
Q_DECLARE_METATYPE(kubrix::TVerdict)

namespace {

// Two strips as in a Normalriss exercise: an Aufriss table of 9 candidates in which bodies 1
// and 2 share candidate 3 and no body's right candidate is its own number, and an identity
// Grundriss strip.
const std::vector<int> AufrissTable{3, 3, 1, 2, 9, 4, 5, 6};

TExerciseConfig Fixture(TDrawAvoid avoid) {
    return {1,
            "TKXTest",
            TExerciseKind::Normalriss,
            1,
            "Test",
            8,
            {{TViewKind::vkAufriss, 2, 9, AufrissTable, avoid},
             {TViewKind::vkGrundriss, 1, 8, {}, avoid}},
            "",
            ""};
}

TExerciseConfig SingleStrip() {
    return {2,
            "TKXSingle",
            TExerciseKind::FrontalrissErkennen,
            2,
            "Single",
            8,
            {{TViewKind::vkFrontalriss, 0, 8, {}, TDrawAvoid::BodyNumber}},
            "",
            ""};
}

// Start candidates that no avoid rule of the fixture rejects for the body.
std::array<int, 2> Harmless(int body) {
    return {AufrissTable[static_cast<size_t>(body - 1)] % 9 + 1, body % 8 + 1};
}

enum class TSituation { NotStarted, Choosing, Rejected, Solved };
enum class TOperation { StepLeft, StepRight, StepBelow, StepBeyond, Confirm, Next };

} // namespace

Q_DECLARE_METATYPE(TSituation)
Q_DECLARE_METATYPE(TOperation)

class TestExerciseState : public QObject {
    Q_OBJECT

    const TExerciseConfig byRight_ = Fixture(TDrawAvoid::CorrectIndex);
    const TExerciseConfig byBody_ = Fixture(TDrawAvoid::BodyNumber);
    const TExerciseConfig single_ = SingleStrip();

    void CheckButtons(const TExerciseState& state, bool arrows, bool ok, bool next) {
        QCOMPARE(state.ArrowsEnabled(), arrows);
        QCOMPARE(state.OkEnabled(), ok);
        QCOMPARE(state.NextEnabled(), next);
    }

    void CheckCounters(const TExerciseState& state, int bodies, int onBody, int total,
                       int correct) {
        QCOMPARE(state.BodiesUsed(), bodies);
        QCOMPARE(state.AttemptsOnBody(), onBody);
        QCOMPARE(state.TotalAttempts(), total);
        QCOMPARE(state.CorrectAnswers(), correct);
    }

private slots:
    void startDrawsBodyThenAllStripsJointly_data() {
        QTest::addColumn<TDrawAvoid>("avoid");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QList<int>>("candidates");

        const auto right = TDrawAvoid::CorrectIndex;
        const auto body = TDrawAvoid::BodyNumber;
        // Body 5: right Aufriss 9, right Grundriss 5.
        QTest::newRow("no hit") << right << QList<int>{5, 7, 2} << QList<int>{7, 2};
        QTest::newRow("hit in last strip redraws every strip")
            << right << QList<int>{5, 7, 5, 3, 4} << QList<int>{3, 4};
        QTest::newRow("hit in first strip still draws the rest before redrawing")
            << right << QList<int>{5, 9, 1, 6, 2} << QList<int>{6, 2};
        QTest::newRow("several rounds")
            << right << QList<int>{5, 9, 5, 1, 5, 2, 3} << QList<int>{2, 3};
        QTest::newRow("right candidate avoided, body number allowed")
            << right << QList<int>{5, 5, 1} << QList<int>{5, 1};
        QTest::newRow("body number avoided, right candidate allowed")
            << body << QList<int>{5, 9, 1} << QList<int>{9, 1};
        QTest::newRow("body number hit redraws")
            << body << QList<int>{5, 5, 1, 9, 2} << QList<int>{9, 2};
    }

    void startDrawsBodyThenAllStripsJointly() {
        QFETCH(TDrawAvoid, avoid);
        QFETCH(QList<int>, script);
        QFETCH(QList<int>, candidates);

        TScriptedRandom random;
        for (const int draw : script) {
            random.Add({draw});
        }
        TExerciseState state(random);
        state.Start(avoid == TDrawAvoid::CorrectIndex ? byRight_ : byBody_);

        QVERIFY(random.Exhausted());
        QCOMPARE(state.CurrentBody(), script.front());
        QCOMPARE(state.PreviousBody(), script.front());
        QCOMPARE(state.Candidate(0), candidates[0]);
        QCOMPARE(state.Candidate(1), candidates[1]);
        QCOMPARE(state.Phase(), TPhase::Choosing);
        CheckButtons(state, true, true, false);
        CheckCounters(state, 1, 0, 0, 0);
        QVERIFY(!state.Close());
    }

    void stepWrapsAtBothEnds_data() {
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<int>("strip");
        QTest::addColumn<TDirection>("direction");
        QTest::addColumn<QList<int>>("candidates");

        const auto left = TDirection::Left;
        const auto right = TDirection::Right;
        QTest::newRow("left from 1 gives M")
            << QList<int>{1, 1, 2} << 0 << left << QList<int>{9, 2};
        QTest::newRow("right from M gives 1")
            << QList<int>{1, 9, 2} << 0 << right << QList<int>{1, 2};
        QTest::newRow("inner left") << QList<int>{1, 5, 2} << 0 << left << QList<int>{4, 2};
        QTest::newRow("inner right") << QList<int>{1, 5, 2} << 0 << right << QList<int>{6, 2};
        QTest::newRow("second strip right from its M")
            << QList<int>{1, 2, 8} << 1 << right << QList<int>{2, 1};
        QTest::newRow("second strip left from 1")
            << QList<int>{2, 1, 1} << 1 << left << QList<int>{1, 8};
    }

    void stepWrapsAtBothEnds() {
        QFETCH(QList<int>, script);
        QFETCH(int, strip);
        QFETCH(TDirection, direction);
        QFETCH(QList<int>, candidates);

        TScriptedRandom random;
        for (const int draw : script) {
            random.Add({draw});
        }
        TExerciseState state(random);
        state.Start(byRight_);

        QVERIFY(state.Step(strip, direction));
        QCOMPARE(state.Candidate(0), candidates[0]);
        QCOMPARE(state.Candidate(1), candidates[1]);
        QCOMPARE(state.CurrentBody(), script.front());
        CheckCounters(state, 1, 0, 0, 0);
    }

    void confirmJudgesTheWholeCombination_data() {
        QTest::addColumn<int>("body");
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<TVerdict>("verdict");

        QTest::newRow("both right") << 5 << QList<int>{9, 5} << TVerdict::Right;
        QTest::newRow("only the Grundriss wrong") << 5 << QList<int>{9, 4} << TVerdict::Wrong;
        QTest::newRow("only the Aufriss wrong") << 5 << QList<int>{8, 5} << TVerdict::Wrong;
        QTest::newRow("shared Aufriss, body 1") << 1 << QList<int>{3, 1} << TVerdict::Right;
        QTest::newRow("shared Aufriss, body 2") << 2 << QList<int>{3, 2} << TVerdict::Right;
        QTest::newRow("shared Aufriss with the other body's Grundriss")
            << 2 << QList<int>{3, 1} << TVerdict::Wrong;
        QTest::newRow("body number in a table strip") << 3 << QList<int>{3, 3} << TVerdict::Wrong;
    }

    void confirmJudgesTheWholeCombination() {
        QFETCH(int, body);
        QFETCH(QList<int>, answer);
        QFETCH(TVerdict, verdict);

        const auto start = Harmless(body);
        TScriptedRandom random{body, start[0], start[1]};
        TExerciseState state(random);
        state.Start(byRight_);
        QVERIFY(StepTo(state, {answer[0], answer[1]}));

        QCOMPARE(state.Confirm(), std::optional(verdict));
    }

    // One exercise from Start through wrong and right answers to the next bodies; the
    // counters, phase and buttons after every operation. Body 5 is right with (9, 5).
    void countersAndPhasesThroughAnExercise() {
        TScriptedRandom random{5, 8, 4};
        TExerciseState state(random);
        state.Start(byRight_);
        CheckCounters(state, 1, 0, 0, 0);
        CheckButtons(state, true, true, false);
        QVERIFY(!state.Close());

        QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
        QCOMPARE(state.Phase(), TPhase::Rejected);
        CheckButtons(state, true, false, false);
        CheckCounters(state, 1, 1, 1, 0);
        QVERIFY(state.Close());

        // The same combination again needs a step away and back, and counts again.
        QVERIFY(state.Step(0, TDirection::Right));
        QCOMPARE(state.Phase(), TPhase::Choosing);
        CheckButtons(state, true, true, false);
        QVERIFY(state.Step(0, TDirection::Left));
        QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
        CheckCounters(state, 1, 2, 2, 0);

        // Only the combination counts, as the strips show it now.
        QVERIFY(state.Step(1, TDirection::Right)); // (8, 5)
        QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
        QVERIFY(state.Step(1, TDirection::Right)); // (8, 6)
        QVERIFY(state.Step(0, TDirection::Right)); // (9, 6)
        QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
        QVERIFY(state.Step(1, TDirection::Left)); // (9, 5)
        QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
        QCOMPARE(state.Phase(), TPhase::Solved);
        CheckButtons(state, false, false, true);
        CheckCounters(state, 1, 5, 5, 1);

        // Body 5 again is thrown away; body 2 avoids Aufriss 3 and Grundriss 2.
        random.Add({5, 5, 2, 1, 3});
        QVERIFY(state.Next());
        QVERIFY(random.Exhausted());
        QCOMPARE(state.CurrentBody(), 2);
        QCOMPARE(state.PreviousBody(), 2);
        QCOMPARE(state.Candidate(0), 1);
        QCOMPARE(state.Candidate(1), 3);
        QCOMPARE(state.Phase(), TPhase::Choosing);
        CheckButtons(state, true, true, false);
        CheckCounters(state, 2, 0, 5, 1);

        // Right at the first confirmation.
        QVERIFY(StepTo(state, {3, 2}));
        QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
        CheckCounters(state, 2, 1, 6, 2);
        random.Add({7, 1, 1});
        QVERIFY(state.Next());
        CheckCounters(state, 3, 0, 6, 2);
        QVERIFY(state.Close());
    }

    void refusedOperationsChangeNothing_data() {
        QTest::addColumn<TSituation>("situation");
        QTest::addColumn<TOperation>("operation");

        using S = TSituation;
        using O = TOperation;
        QTest::newRow("step before start") << S::NotStarted << O::StepLeft;
        QTest::newRow("confirm before start") << S::NotStarted << O::Confirm;
        QTest::newRow("next before start") << S::NotStarted << O::Next;
        QTest::newRow("next while choosing") << S::Choosing << O::Next;
        QTest::newRow("strip -1") << S::Choosing << O::StepBelow;
        QTest::newRow("strip past the last") << S::Choosing << O::StepBeyond;
        QTest::newRow("confirm while rejected") << S::Rejected << O::Confirm;
        QTest::newRow("next while rejected") << S::Rejected << O::Next;
        QTest::newRow("strip past the last while rejected") << S::Rejected << O::StepBeyond;
        QTest::newRow("step left while solved") << S::Solved << O::StepLeft;
        QTest::newRow("step right while solved") << S::Solved << O::StepRight;
        QTest::newRow("confirm while solved") << S::Solved << O::Confirm;
    }

    void refusedOperationsChangeNothing() {
        QFETCH(TSituation, situation);
        QFETCH(TOperation, operation);

        TScriptedRandom random; // any draw would throw
        TExerciseState state(random);
        if (situation != TSituation::NotStarted) {
            random.Add({5, 8, 4});
            state.Start(byRight_);
        }
        if (situation == TSituation::Rejected) {
            QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
        }
        if (situation == TSituation::Solved) {
            QVERIFY(StepTo(state, {9, 5}));
            QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
        }
        const auto before = Snapshot(state);

        switch (operation) {
        case TOperation::StepLeft:
            QVERIFY(!state.Step(0, TDirection::Left));
            break;
        case TOperation::StepRight:
            QVERIFY(!state.Step(1, TDirection::Right));
            break;
        case TOperation::StepBelow:
            QVERIFY(!state.Step(-1, TDirection::Right));
            break;
        case TOperation::StepBeyond:
            QVERIFY(!state.Step(2, TDirection::Left));
            break;
        case TOperation::Confirm:
            QCOMPARE(state.Confirm(), std::nullopt);
            break;
        case TOperation::Next:
            QVERIFY(!state.Next());
            break;
        }
        QCOMPARE(Snapshot(state), before);
    }

    void notStartedShowsNothingEnabled() {
        TScriptedRandom random;
        TExerciseState state(random);
        CheckButtons(state, false, false, false);
        QVERIFY(!state.Close());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, state.Config());
    }

    void nextNeverRepeatsThePreviousBodyAndIsUniform() {
        // Per previous body the next one should be uniform over the 7 others: 8 rows of
        // 7 cells, 48 degrees of freedom. 84.04 is the chi-square bound at significance 0.001;
        // the seed is fixed, so the outcome never changes from run to run.
        constexpr int Bodies = 8;
        constexpr int Rounds = 56000;
        constexpr double Bound = 84.04;

        TMersenneRandom random(20240611);
        TExerciseState state(random);
        state.Start(single_);
        std::array<std::array<int, Bodies + 1>, Bodies + 1> counts{};
        for (int i = 0; i < Rounds; ++i) {
            const int previous = state.CurrentBody();
            QVERIFY(StepTo(state, {previous}));
            QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
            QVERIFY(state.Next());
            QCOMPARE(state.PreviousBody(), state.CurrentBody());
            ++counts[previous][state.CurrentBody()];
        }

        double chiSquare = 0;
        for (int from = 1; from <= Bodies; ++from) {
            QCOMPARE(counts[from][from], 0);
            int row = 0;
            for (int to = 1; to <= Bodies; ++to) {
                row += counts[from][to];
            }
            const double expected = row / double(Bodies - 1);
            for (int to = 1; to <= Bodies; ++to) {
                if (to != from) {
                    const double d = counts[from][to] - expected;
                    chiSquare += d * d / expected;
                }
            }
        }
        QVERIFY2(chiSquare < Bound, qPrintable(QString::number(chiSquare)));
    }

    void countersWrapAt16Bits() {
        TMersenneRandom random(7);
        TExerciseState state(random);
        state.Start(single_);
        for (int i = 0; i < 65535; ++i) {
            QVERIFY(StepTo(state, {state.CurrentBody()}));
            QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
            QVERIFY(state.Next());
        }
        CheckCounters(state, 0, 0, 65535, 65535);

        QVERIFY(StepTo(state, {state.CurrentBody()}));
        QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
        CheckCounters(state, 0, 1, 0, 0);
        // Wrapped to 0, the total no longer calls for the evaluation.
        QVERIFY(!state.Close());
    }

    void attemptsOnOneBodyWrapAt16Bits() {
        TMersenneRandom random(11);
        TExerciseState state(random);
        state.Start(byRight_);
        // Strip 1 never moves and starts wrong, so every answer is wrong.
        for (int i = 0; i < 65536; ++i) {
            QVERIFY(state.Step(0, TDirection::Right));
            QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
        }
        CheckCounters(state, 1, 0, 0, 0);
    }

    void startAgainBeginsAFreshExercise() {
        TMersenneRandom random(3);
        TExerciseState state(random);
        state.Start(byRight_);
        QVERIFY(StepTo(state, kubrix::test::RightAnswer(state)));
        QVERIFY(state.Confirm());
        QVERIFY(state.Next());
        QVERIFY(state.Confirm());

        state.Start(single_);
        QCOMPARE(&state.Config(), &single_);
        QCOMPARE(state.StripCount(), 1);
        QCOMPARE(state.Phase(), TPhase::Choosing);
        CheckCounters(state, 1, 0, 0, 0);
        QVERIFY(!state.Close());
    }

    void startRefusesAnUnusableConfig() {
        TExerciseConfig broken = byRight_;
        broken.Selectors[0].ViewIndexTable[4] = 10;

        TScriptedRandom random{5, 8, 4};
        TExerciseState state(random);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, state.Start(broken));
        QVERIFY(!state.IsStarted());

        state.Start(byRight_);
        QVERIFY(state.Confirm());
        const auto before = Snapshot(state);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, state.Start(broken));
        QCOMPARE(Snapshot(state), before);
        QCOMPARE(&state.Config(), &byRight_);
    }
};

QTEST_GUILESS_MAIN(TestExerciseState)
#include "tst_exercisestate.moc"
