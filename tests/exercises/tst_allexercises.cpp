#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/StateTools.h"
#include "tests/exercises/AllExercises.h"

#include <QtTest/QtTest>

using namespace kubrix;
using kubrix::test::RightAnswer;
using kubrix::test::StepTo;

using TConfigPtr = const kubrix::TExerciseConfig*;
Q_DECLARE_METATYPE(TConfigPtr)

namespace {

QString Name(const TExerciseConfig& config) {
    return QString::fromStdString(config.WindowClass) + "/" + QString::number(config.Difficulty);
}

// "Aufriss 21 table 2": view, candidate count, right candidate by table or identity, arrow
// pair suffix.
QString Strips(const TExerciseConfig& config) {
    QStringList strips;
    for (const TSelector& strip : config.Selectors) {
        strips << QString("%1 %2 %3 %4")
                      .arg(QString::fromUtf8(ViewKindLabel(strip.ViewKind).data(),
                                             qsizetype(ViewKindLabel(strip.ViewKind).size())))
                      .arg(strip.CandidateCount)
                      .arg(strip.ViewIndexTable.empty() ? "identity" : "table")
                      .arg(strip.ButtonSuffix);
    }
    return strips.join(", ");
}

// The value a strip must not start on, as the exercise tables state it.
int Avoided(const TExerciseConfig& config, size_t strip, int body) {
    return config.Program == 1 ? config.Selectors[strip].CorrectIndex(body) : body;
}

void AddEveryConfig() {
    QTest::addColumn<TConfigPtr>("config");
    for (const TExerciseConfig* config : kubrix::test::AllExercises()) {
        QTest::newRow(qPrintable(Name(*config))) << config;
    }
}

} // namespace

class TestAllExercises : public QObject {
    Q_OBJECT

    // Plays many Starts and Nexts on the configuration and checks every fresh draw.
    void CheckFreshDraws(const TExerciseState& state) {
        const TExerciseConfig& config = state.Config();
        const int body = state.CurrentBody();
        QVERIFY(body >= 1 && body <= config.BodyCount);
        for (size_t s = 0; s < config.Selectors.size(); ++s) {
            const int candidate = state.Candidate(int(s));
            QVERIFY(candidate >= 1 && candidate <= config.Selectors[s].CandidateCount);
            QVERIFY2(
                candidate != Avoided(config, s, body),
                qPrintable(
                    QString("body %1, strip %2 starts on %3").arg(body).arg(s + 1).arg(candidate)));
        }
    }

private slots:
    void configurationsAsPublished_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("bodies");
        QTest::addColumn<QString>("strips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text1");

        const QString fr1 = "Suche mit den Pfeiltasten den richtigen Frontalriss zu den "
                            "vorgegebenen Grund- und Aufrissen.";
        const QString gr1 =
            "Suche mit den Pfeiltasten den richtigen Grund- und Aufriss zum gegebenen Frontalriss.";
        const QString fr2 = "Suche mit den Pfeiltasten den richtigen Frontalriss zu den "
                            "vorgegebenen Grund-, Auf- und Kreuzrissen.";
        const QString gr2 = "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und "
                            "Kreuzriss zum gegebenen Frontalriss.";
        const QString g3 = "Grundriss %1 identity 1, Aufriss %1 identity 2, Kreuzriss %1 "
                           "identity 3";

        QTest::newRow("TfrmKX1Fr/1") << 1 << "TfrmKX1Fr" << 1 << 23 << "Frontalriss 23 identity 0"
                                     << "Kubrix 1 (Frontalriss erkennen): Schwierigkeit 1" << fr1;
        QTest::newRow("TfrmKX1Fr/2") << 1 << "TfrmKX1Fr" << 2 << 28 << "Frontalriss 28 identity 0"
                                     << "Kubrix 1 (Frontalriss erkennen): Schwierigkeit 2" << fr1;
        QTest::newRow("TfrmKX1Gr/1")
            << 1 << "TfrmKX1Gr" << 1 << 23 << "Aufriss 21 table 2, Grundriss 17 table 1"
            << "Kubrix 1 (Grund- und Aufriss erkennen): Schwierigkeit 1" << gr1;
        QTest::newRow("TfrmKX1Gr/2")
            << 1 << "TfrmKX1Gr" << 2 << 28 << "Aufriss 24 table 2, Grundriss 25 table 1"
            << "Kubrix 1 (Grund- und Aufriss erkennen): Schwierigkeit 2" << gr1;
        QTest::newRow("TKX2FL") << 2 << "TKX2FL" << 1 << 15 << "Frontalriss 15 identity 0"
                                << "Kubrix 2 (Frontalriss erkennen): Schwierigkeit 1" << fr2;
        QTest::newRow("TKX2FS") << 2 << "TKX2FS" << 2 << 8 << "Frontalriss 8 identity 0"
                                << "Kubrix 2 (Frontalriss erkennen): Schwierigkeit 2" << fr2;
        QTest::newRow("TKX2GL") << 2 << "TKX2GL" << 1 << 15 << g3.arg(15)
                                << "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 1"
                                << gr2;
        QTest::newRow("TKX2GS") << 2 << "TKX2GS" << 2 << 8 << g3.arg(8)
                                << "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2"
                                << gr2;
        QTest::newRow("TKX3FL")
            << 3 << "TKX3FL" << 1 << 11 << "Frontalriss 11 identity 0"
            << "Kubrix 3 (Frontalriss erkennen): Schwierigkeit 1"
            << "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund- und "
               "Aufriss.";
        QTest::newRow("TKX3FS")
            << 3 << "TKX3FS" << 2 << 12 << "Frontalriss 12 identity 0"
            << "Kubrix 3 (Frontalriss erkennen): Schwierigkeit 2"
            << "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund-, Auf- "
               "und Kreuzriss.";
        QTest::newRow("TKX3GL") << 3 << "TKX3GL" << 1 << 11
                                << "Grundriss 11 identity 1, Aufriss 9 table 2"
                                << "Kubrix 3 (Grund- und Aufriss erkennen): Schwierigkeit 1" << gr1;
        QTest::newRow("TKX3GS") << 3 << "TKX3GS" << 2 << 12
                                << "Grundriss 9 table 1, Aufriss 9 table 2, Kreuzriss 12 identity 3"
                                << "Kubrix 3 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2"
                                << gr2;
    }

    void configurationsAsPublished() {
        QFETCH(int, program);
        QFETCH(QString, windowClass);
        QFETCH(int, difficulty);
        QFETCH(int, bodies);
        QFETCH(QString, strips);
        QFETCH(QString, caption);
        QFETCH(QString, text1);

        const TExerciseConfig* config =
            kubrix::test::FindExercise(program, windowClass.toStdString(), difficulty);
        QVERIFY(config != nullptr);
        QCOMPARE(config->Program, program);
        QCOMPARE(config->Difficulty, difficulty);
        QCOMPARE(config->BodyCount, bodies);
        QCOMPARE(Strips(*config), strips);
        QCOMPARE(config->Kind, config->Selectors.size() == 1 ? TExerciseKind::FrontalrissErkennen
                                                             : TExerciseKind::Normalriss);
        QCOMPARE(QString::fromStdString(config->Caption), caption);
        QCOMPARE(QString::fromStdString(config->Text1), text1);
        QCOMPARE(QString::fromStdString(config->Text2),
                 QString("Bestätige die gefundene Lösung mit der Ok-Taste."));
        for (const TSelector& strip : config->Selectors) {
            QCOMPARE(strip.DrawAvoid,
                     program == 1 ? TDrawAvoid::CorrectIndex : TDrawAvoid::BodyNumber);
        }
    }

    void everyShippedConfigIsSoundAndFound() {
        const auto all = kubrix::test::AllExercises();
        QCOMPARE(all.size(), size_t(12));
        for (const TExerciseConfig* config : all) {
            QStringList problems;
            for (const std::string& problem : ValidateConfig(*config)) {
                problems << QString::fromStdString(problem);
            }
            QCOMPARE(problems, QStringList{});
            QCOMPARE(kubrix::test::FindExercise(config->Program, config->WindowClass,
                                                config->Difficulty),
                     config);
        }
        QCOMPARE(FindKubrix1Exercise("TfrmKX1Fr", 3), nullptr);
        QCOMPARE(FindKubrix2Exercise("TKX3GL"), nullptr);
        QCOMPARE(FindKubrix3Exercise(""), nullptr);
    }

    void noStripStartsOnItsAvoidedValue_data() { AddEveryConfig(); }

    void noStripStartsOnItsAvoidedValue() {
        QFETCH(TConfigPtr, config);
        TMersenneRandom random(1234);
        TExerciseState state(random);
        for (int opening = 0; opening < 200; ++opening) {
            state.Start(*config);
            CheckFreshDraws(state);
            for (int next = 0; next < 20; ++next) {
                const int previous = state.CurrentBody();
                QVERIFY(StepTo(state, RightAnswer(state)));
                QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
                QVERIFY(state.Next());
                QVERIFY(state.CurrentBody() != previous);
                CheckFreshDraws(state);
            }
        }
    }

    void everyStripWrapsAtBothEnds_data() { AddEveryConfig(); }

    void everyStripWrapsAtBothEnds() {
        QFETCH(TConfigPtr, config);
        TMersenneRandom random(5);
        TExerciseState state(random);
        state.Start(*config);
        for (int s = 0; s < state.StripCount(); ++s) {
            const int m = config->Selectors[size_t(s)].CandidateCount;
            QVERIFY(StepTo(state, s, 1));
            QVERIFY(state.Step(s, TDirection::Left));
            QCOMPARE(state.Candidate(s), m);
            QVERIFY(state.Step(s, TDirection::Right));
            QCOMPARE(state.Candidate(s), 1);
        }
    }

    // For each strip in turn: every other strip right and this one a step off is wrong; one
    // step back makes it right.
    void allStripsButOneRightIsWrong_data() { AddEveryConfig(); }

    void allStripsButOneRightIsWrong() {
        QFETCH(TConfigPtr, config);
        TMersenneRandom random(77);
        TExerciseState state(random);
        state.Start(*config);
        for (int s = 0; s < state.StripCount(); ++s) {
            auto answer = RightAnswer(state);
            const int m = config->Selectors[size_t(s)].CandidateCount;
            answer[size_t(s)] = answer[size_t(s)] % m + 1;
            QVERIFY(StepTo(state, answer));
            QCOMPARE(state.Confirm(), std::optional(TVerdict::Wrong));
            QVERIFY(!state.OkEnabled());
            QVERIFY(state.Step(s, TDirection::Left));
            QCOMPARE(state.Confirm(), std::optional(TVerdict::Right));
            QVERIFY(state.Next());
        }
    }
};

QTEST_GUILESS_MAIN(TestAllExercises)
#include "tst_allexercises.moc"
