#include "engine/rules/ExerciseConfig.h"

#include <QtTest/QtTest>

using namespace kubrix;

using TBreak = void (*)(TExerciseConfig&);
Q_DECLARE_METATYPE(TBreak)

namespace {

TExerciseConfig Sound() {
    return {3,
            "TKXTest",
            TExerciseKind::Normalriss,
            2,
            "Test",
            8,
            {{TViewKind::vkAufriss, 2, 9, {3, 3, 1, 2, 9, 4, 5, 6}, TDrawAvoid::BodyNumber},
             {TViewKind::vkGrundriss, 1, 8, {}, TDrawAvoid::BodyNumber}},
            "",
            ""};
}

TSelector& Aufriss(TExerciseConfig& c) {
    return c.Selectors[0];
}
TSelector& Grundriss(TExerciseConfig& c) {
    return c.Selectors[1];
}

} // namespace

class TestValidateConfig : public QObject {
    Q_OBJECT

private slots:
    void reportsEveryProblem_data() {
        QTest::addColumn<TBreak>("breakIt");
        QTest::addColumn<QStringList>("problems");

        const QString at = "TKXTest, difficulty 2";
        const QString aufriss = at + ", strip 1 (Aufriss)";
        const QString grundriss = at + ", strip 2 (Grundriss)";

        QTest::newRow("sound") << TBreak([](TExerciseConfig&) {}) << QStringList{};
        QTest::newRow("table value above M")
            << TBreak([](TExerciseConfig& c) { Aufriss(c).ViewIndexTable[4] = 10; })
            << QStringList{aufriss + ", body 5: candidate 10 outside 1..9"};
        QTest::newRow("table value 0")
            << TBreak([](TExerciseConfig& c) { Aufriss(c).ViewIndexTable[0] = 0; })
            << QStringList{aufriss + ", body 1: candidate 0 outside 1..9"};
        QTest::newRow("table shorter than N")
            << TBreak([](TExerciseConfig& c) { Aufriss(c).ViewIndexTable.pop_back(); })
            << QStringList{aufriss + ": table has 7 entries for 8 bodies"};
        QTest::newRow("identity strip with M other than N")
            << TBreak([](TExerciseConfig& c) { Grundriss(c).CandidateCount = 9; })
            << QStringList{grundriss + ": identity strip has 9 candidates for 8 bodies"};
        QTest::newRow("M below 8 under a table reaching 9")
            << TBreak([](TExerciseConfig& c) { Aufriss(c).CandidateCount = 7; })
            << QStringList{aufriss + ": candidate count 7 outside 8..28",
                           aufriss + ", body 5: candidate 9 outside 1..7"};
        QTest::newRow("M above 28")
            << TBreak([](TExerciseConfig& c) { Aufriss(c).CandidateCount = 29; })
            << QStringList{aufriss + ": candidate count 29 outside 8..28"};
        QTest::newRow("N above 28 with matching strips")
            << TBreak([](TExerciseConfig& c) {
                   c.BodyCount = 29;
                   Aufriss(c).ViewIndexTable.resize(29, 1);
                   Grundriss(c).CandidateCount = 29;
               })
            << QStringList{at + ": body count 29 outside 8..28",
                           grundriss + ": candidate count 29 outside 8..28"};
        QTest::newRow("N below 8")
            << TBreak([](TExerciseConfig& c) { c.BodyCount = 7; })
            << QStringList{at + ": body count 7 outside 8..28",
                           aufriss + ": table has 8 entries for 7 bodies",
                           grundriss + ": identity strip has 8 candidates for 7 bodies"};
        QTest::newRow("no strips") << TBreak([](TExerciseConfig& c) { c.Selectors.clear(); })
                                   << QStringList{at + ": no strips"};
        QTest::newRow("two strips on one button pair")
            << TBreak([](TExerciseConfig& c) { Grundriss(c).ButtonSuffix = 2; })
            << QStringList{grundriss + ": button suffix 2 unusable"};
        QTest::newRow("strip of several on the unnumbered pair")
            << TBreak([](TExerciseConfig& c) { Grundriss(c).ButtonSuffix = 0; })
            << QStringList{grundriss + ": button suffix 0 unusable"};
        QTest::newRow("lone strip on a numbered pair")
            << TBreak([](TExerciseConfig& c) { c.Selectors.pop_back(); })
            << QStringList{aufriss + ": button suffix 2 unusable"};
    }

    void reportsEveryProblem() {
        QFETCH(TBreak, breakIt);
        QFETCH(QStringList, problems);

        TExerciseConfig config = Sound();
        breakIt(config);
        QStringList reported;
        for (const std::string& problem : ValidateConfig(config)) {
            reported << QString::fromStdString(problem);
        }
        QCOMPARE(reported, problems);
    }
};

QTEST_GUILESS_MAIN(TestValidateConfig)
#include "tst_validateconfig.moc"
