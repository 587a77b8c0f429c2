/*
 * Runs the judging and start rules of TKX3GL and TKX3GS under Qt Test, with configurations from
 * FindKubrix3Exercise and rows read straight from the acceptance tables. Each test slot is paired
 * with a slot of the same name ending in _data, which Qt Test calls first to fill the rows that
 * QFETCH then reads. Each case fills a TScriptedRandom, starts a fresh TExerciseState on it, and
 * checks the verdict of Confirm. The draws must be added before Start.
 */
#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/ScriptedRandom.h"
#include "engine/rules/tests/StateTools.h"
#include "program3/exercises/Kubrix3Exercises.h"

#include <QtTest/QtTest>

using namespace kubrix;
using kubrix::test::StepTo;
using kubrix::test::TScriptedRandom;

// The verdict column of judgingCases passes through Qt's metatype system, which has to know the
// type. The macro belongs outside any namespace and before the first use of the column.
Q_DECLARE_METATYPE(kubrix::TVerdict)

namespace {

const TExerciseConfig& Config(const QString& windowClass) {
    const TExerciseConfig* config = FindKubrix3Exercise(windowClass.toStdString());
    if (config == nullptr) {
        // qFatal ends the process, so the dereference below is not reached with a null pointer.
        qFatal("%s missing", qPrintable(windowClass));
    }
    return *config;
}

// Takes the numbers from the table itself and not from the selectors, so the test also covers the
// way the table is turned into strips. The order within a row must match the order of the
// selectors. Any name other than TKX3GL yields the TKX3GS table.
std::vector<std::vector<int>> AcceptedRows(const QString& windowClass) {
    std::vector<std::vector<int>> rows;
    if (windowClass == "TKX3GL") {
        for (const auto& row : AcceptanceTableKX3GL) {
            rows.push_back({row.Grundriss, row.Aufriss});
        }
    } else {
        for (const auto& row : AcceptanceTableKX3GS) {
            rows.push_back({row.Grundriss, row.Aufriss, row.Kreuzriss});
        }
    }
    return rows;
}

// Starts on the body with candidates that no strip's avoid rule rejects.
void StartOn(TScriptedRandom& random, TExerciseState& state, const TExerciseConfig& config,
             int body) {
    random.Add({body});
    for (const TSelector& strip : config.Selectors) {
        // Steps past the body's number: for body 10 the 11-candidate Grundriss starts on 11 and
        // the 9-candidate Aufriss on 2. Body 11 wraps to Grundriss 1.
        random.Add({body % strip.CandidateCount + 1});
    }
    state.Start(config);
}

} // namespace

class TestKubrix3Exercises : public QObject {
    Q_OBJECT

private slots:
    void acceptanceTablesJudgeEveryBody_data() {
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("TKX3GL") << "TKX3GL";
        QTest::newRow("TKX3GS") << "TKX3GS";
    }

    // Each body is right with its row and wrong as soon as any one strip is off by one.
    void acceptanceTablesJudgeEveryBody() {
        QFETCH(QString, windowClass);
        const TExerciseConfig& config = Config(windowClass);
        const auto rows = AcceptedRows(windowClass);
        // Checked before the loop because rows is indexed by body - 1; a shorter table would be
        // read past its end.
        QCOMPARE(int(rows.size()), config.BodyCount);

        for (int body = 1; body <= config.BodyCount; ++body) {
            const auto& row = rows[size_t(body - 1)];
            // With off at -1 the row is played unchanged and must be right. The later passes spoil
            // one strip at a time, which shows that each strip counts towards the verdict.
            for (int off = -1; off < int(row.size()); ++off) {
                // Script and state are made anew for each pass, so no draw or verdict carries
                // over.
                TScriptedRandom random;
                TExerciseState state(random);
                StartOn(random, state, config, body);
                auto answer = row;
                if (off >= 0) {
                    const int m = config.Selectors[size_t(off)].CandidateCount;
                    // Moves to the neighbouring candidate and from the last back to 1, so the
                    // answer stays in the range 1 to m.
                    answer[size_t(off)] = answer[size_t(off)] % m + 1;
                }
                // A failed QVERIFY returns from the slot, so the first bad body ends the run for
                // this window class.
                QVERIFY(StepTo(state, answer));
                const auto expected = off < 0 ? TVerdict::Right : TVerdict::Wrong;
                QVERIFY2(state.Confirm() == expected,
                         qPrintable(QString("body %1, strip %2 off").arg(body).arg(off + 1)));
            }
        }
    }

    void judgingCases_data() {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("body");
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<TVerdict>("verdict");

        // This row and the next differ only in the Aufriss: body 3 accepts candidate 1, not the
        // candidate with its own number.
        QTest::newRow("GL body 3, G3 A1") << "TKX3GL" << 3 << QList<int>{3, 1} << TVerdict::Right;
        QTest::newRow("GL body 3, G3 A3") << "TKX3GL" << 3 << QList<int>{3, 3} << TVerdict::Wrong;
        QTest::newRow("GS body 5, (2,4,5)")
            << "TKX3GS" << 5 << QList<int>{2, 4, 5} << TVerdict::Right;
        QTest::newRow("GS body 5, Aufriss 5")
            << "TKX3GS" << 5 << QList<int>{2, 5, 5} << TVerdict::Wrong;
        QTest::newRow("GS body 12, (2,8,12)")
            << "TKX3GS" << 12 << QList<int>{2, 8, 12} << TVerdict::Right;
        QTest::newRow("GS body 4, own numbers")
            << "TKX3GS" << 4 << QList<int>{4, 4, 4} << TVerdict::Wrong;
    }

    void judgingCases() {
        QFETCH(QString, windowClass);
        QFETCH(int, body);
        QFETCH(QList<int>, answer);
        QFETCH(TVerdict, verdict);

        TScriptedRandom random;
        TExerciseState state(random);
        StartOn(random, state, Config(windowClass), body);
        // The table stores the answer as a QList, while StepTo is handed a std::vector throughout,
        // hence the copy.
        QVERIFY(StepTo(state, std::vector<int>(answer.begin(), answer.end())));
        QCOMPARE(state.Confirm(), std::optional(verdict));
    }

    // Table strips avoid the body's number, not the accepted candidate: where the two differ a
    // strip may start on its accepted candidate.
    void startMayShowAnAcceptedCandidate_data() {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QList<int>>("candidates");

        QTest::newRow("GL body 10 starts on Aufriss 5")
            << "TKX3GL" << QList<int>{10, 3, 5} << QList<int>{3, 5};
        QTest::newRow("GL body 11 starts on Aufriss 1")
            << "TKX3GL" << QList<int>{11, 2, 1} << QList<int>{2, 1};
        QTest::newRow("GL body 5 never starts on Aufriss 5")
            << "TKX3GL" << QList<int>{5, 3, 5, 3, 2} << QList<int>{3, 2};
        // Body 10 draws Grundriss 10 and Aufriss 5. The Grundriss hits the body's number, so both
        // strips are drawn again, giving 9 and 5; the body is not drawn a second time.
        QTest::newRow("GL Grundriss never starts on the body")
            << "TKX3GL" << QList<int>{10, 10, 5, 9, 5} << QList<int>{9, 5};
        QTest::newRow("GS body 3 starts on Grundriss 2")
            << "TKX3GS" << QList<int>{3, 2, 1, 1} << QList<int>{2, 1, 1};
        QTest::newRow("GS body 2 never starts on Grundriss 2")
            << "TKX3GS" << QList<int>{2, 2, 4, 1, 3, 4, 1} << QList<int>{3, 4, 1};
        // The first round 2, 8, 10 is dropped because of the Kreuzriss alone, which has 12
        // candidates. The other two strips end at 9 and cannot reach 10.
        QTest::newRow("GS body 10: 9-candidate strips never force a redraw")
            << "TKX3GS" << QList<int>{10, 2, 8, 10, 2, 8, 1} << QList<int>{2, 8, 1};
    }

    void startMayShowAnAcceptedCandidate() {
        QFETCH(QString, windowClass);
        QFETCH(QList<int>, script);
        QFETCH(QList<int>, candidates);

        TScriptedRandom random;
        for (const int draw : script) {
            random.Add({draw});
        }
        TExerciseState state(random);
        state.Start(Config(windowClass));
        // Fails if Start took fewer draws than the script holds, for instance because an expected
        // redraw did not happen.
        QVERIFY(random.Exhausted());
        for (int s = 0; s < candidates.size(); ++s) {
            QCOMPARE(state.Candidate(s), candidates[s]);
        }
        // The Grundriss of TKX3GL and the Kreuzriss of TKX3GS cannot start on the body's number,
        // the one they accept, so no start is already solved.
        QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
    }
};

// Supplies a main without a GUI application, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestKubrix3Exercises)
#include "tst_kubrix3exercises.moc"
