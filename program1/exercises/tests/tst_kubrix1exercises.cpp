/*
 * Tests the rules behind the exercise "TfrmKX1Gr" without opening a window. One part walks the
 * view index table of each difficulty and ties its largest values to the candidate counts in the
 * exercise configuration. The other part drives a TExerciseState with scripted draws, steps both
 * strips to given candidates and compares the verdict. The draws are consumed in order, the body
 * first and the start candidates after it, so a script must list them in that order.
 */
#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/ScriptedRandom.h"
#include "engine/rules/tests/StateTools.h"
#include "program1/exercises/Kubrix1Exercises.h"

#include <QtTest/QtTest>
#include <set>
#include <utility>

using namespace kubrix;
using kubrix::test::StepTo;
using kubrix::test::TScriptedRandom;

// Lets TVerdict serve as the type of a test data column and be fetched again with QFETCH.
Q_DECLARE_METATYPE(kubrix::TVerdict)

class TestKubrix1Exercises : public QObject {
    Q_OBJECT

    const TExerciseConfig& Normalriss(int difficulty) {
        const TExerciseConfig* config = FindKubrix1Exercise("TfrmKX1Gr", difficulty);
        // qFatal ends the whole run, so the reference returned below is not formed from a null
        // pointer.
        if (config == nullptr) {
            qFatal("TfrmKX1Gr missing");
        }
        return *config;
    }

private slots:
    void viewIndexTableInvariants_data() {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("aufrissCount");
        QTest::addColumn<int>("grundrissCount");

        QTest::newRow("ViewIndexTableL") << 1 << 21 << 17;
        QTest::newRow("ViewIndexTableS") << 2 << 24 << 25;
    }

    // Each column numbers the distinct pictures in body order, so a new value is one more
    // than the largest before it; the two values together tell the bodies apart.
    void viewIndexTableInvariants() {
        QFETCH(int, difficulty);
        QFETCH(int, aufrissCount);
        QFETCH(int, grundrissCount);

        // Both maxima start at 0, so the first body must have the value 1 in each column.
        int largestA = 0;
        int largestG = 0;
        std::set<std::pair<int, int>> pairs;
        int body = 0;
        for (const TViewIndexRow& row : ViewIndexTable(difficulty)) {
            ++body;
            QVERIFY2(row.Aufriss >= 1 && row.Aufriss <= largestA + 1,
                     qPrintable(QString("Aufriss of body %1").arg(body)));
            QVERIFY2(row.Grundriss >= 1 && row.Grundriss <= largestG + 1,
                     qPrintable(QString("Grundriss of body %1").arg(body)));
            largestA = std::max(largestA, int(row.Aufriss));
            largestG = std::max(largestG, int(row.Grundriss));
            // The insertion reports false for a pair already present. Bodies 12, 13 and 23 may
            // share Aufriss 12 because their Grundrisse are 10, 11 and 12.
            QVERIFY2(pairs.insert({row.Aufriss, row.Grundriss}).second,
                     qPrintable(QString("body %1 repeats an earlier pair").arg(body)));
        }
        // Since no value may skip a number, the largest value is also the number of distinct
        // pictures in the column.
        QCOMPARE(largestA, aufrissCount);
        QCOMPARE(largestG, grundrissCount);

        const TExerciseConfig& config = Normalriss(difficulty);
        // A strip offers one candidate for each distinct picture, not one for each body, so easy
        // has 21 and 17 candidates.
        QCOMPARE(config.Selectors[0].CandidateCount, aufrissCount);
        QCOMPARE(config.Selectors[1].CandidateCount, grundrissCount);
    }

    void judgingByTheTable_data() {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("aufriss");
        QTest::addColumn<int>("grundriss");
        QTest::addColumn<TVerdict>("verdict");

        const auto right = TVerdict::Right;
        const auto wrong = TVerdict::Wrong;
        QTest::newRow("L body 23 shares Aufriss 12") << 1 << 23 << 12 << 12 << right;
        QTest::newRow("L body 12 on Aufriss 12") << 1 << 12 << 12 << 10 << right;
        QTest::newRow("L body 13 on Aufriss 12") << 1 << 13 << 12 << 11 << right;
        QTest::newRow("L body 13 with body 23's Grundriss") << 1 << 13 << 12 << 12 << wrong;
        // Body 9 has the same Grundriss as body 7, so candidate 6 is right, and the row after it
        // shows that 9 is wrong.
        QTest::newRow("L body 9 on body 7's Grundriss") << 1 << 9 << 9 << 6 << right;
        QTest::newRow("L body 9 by its own number") << 1 << 9 << 9 << 9 << wrong;
        QTest::newRow("S body 20") << 2 << 20 << 19 << 11 << right;
        QTest::newRow("S body 21") << 2 << 21 << 11 << 20 << right;
        QTest::newRow("S body 25") << 2 << 25 << 14 << 21 << right;
        QTest::newRow("S body 25 by its own number") << 2 << 25 << 14 << 25 << wrong;
        QTest::newRow("S body 19 shares Aufriss 18") << 2 << 19 << 18 << 19 << right;
    }

    void judgingByTheTable() {
        QFETCH(int, difficulty);
        QFETCH(int, body);
        QFETCH(int, aufriss);
        QFETCH(int, grundriss);
        QFETCH(TVerdict, verdict);

        // Start candidates 1 and 1 are right for body 1 only.
        TScriptedRandom random{body, 1, 1};
        TExerciseState state(random);
        state.Start(Normalriss(difficulty));
        QVERIFY(StepTo(state, {aufriss, grundriss}));
        QCOMPARE(state.Confirm(), std::optional(verdict));
    }

    // The Aufriss strip is drawn first, from 1..21, and each strip avoids the right candidate,
    // not the body number: body 13 (right with 12, 11) may start on Aufriss 13.
    void drawOrderAndAvoidedValues() {
        // After body 13 the draws read as pairs of Aufriss and Grundriss: 12 and 1, 20 and 11, 13
        // and 1. The first pair holds the right Aufriss and the second the right Grundriss, so
        // both strips are drawn again each time, and the third pair stays.
        TScriptedRandom random{13, 12, 1, 20, 11, 13, 1};
        TExerciseState state(random);
        state.Start(Normalriss(1));
        // Leftover draws would mean that a pair was accepted too early.
        QVERIFY(random.Exhausted());
        QCOMPARE(state.Config().Selectors[0].ViewKind, TViewKind::vkAufriss);
        QCOMPARE(state.Config().Selectors[0].ButtonSuffix, 2);
        QCOMPARE(state.Candidate(0), 13);
        QCOMPARE(state.Candidate(1), 1);
    }
};

QTEST_GUILESS_MAIN(TestKubrix1Exercises)
#include "tst_kubrix1exercises.moc"
