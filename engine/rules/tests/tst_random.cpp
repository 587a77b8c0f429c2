#include "engine/rules/Random.h"

#include <QtTest/QtTest>
#include <array>
#include <deque>

using namespace kubrix;

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    // 2^32 = 1431655765 * 3 + 1: the one word 0xFFFFFFFF would favour candidate 1.
    void drawUniformThrowsAwayTheIncompleteTopBlock_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<quint32>>("words");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("wordsUsed");

        QTest::newRow("lowest word") << 3 << QList<quint32>{0} << 1 << 1;
        QTest::newRow("last word of the last full block")
            << 3 << QList<quint32>{0xFFFFFFFEu} << 3 << 1;
        QTest::newRow("word of the incomplete block skipped")
            << 3 << QList<quint32>{0xFFFFFFFFu, 4} << 2 << 2;
        QTest::newRow("n = 1 takes one word") << 1 << QList<quint32>{0xFFFFFFFFu} << 1 << 1;
        // 2^32 mod 25 = 21: the top 21 words are skipped.
        QTest::newRow("n = 25 skips the top 21 words")
            << 25 << QList<quint32>{0xFFFFFFEBu, 0xFFFFFFEAu} << 25 << 2;
        QTest::newRow("power of two skips nothing") << 8 << QList<quint32>{0xFFFFFFFFu} << 8 << 1;
    }

    void drawUniformThrowsAwayTheIncompleteTopBlock() {
        QFETCH(int, n);
        QFETCH(QList<quint32>, words);
        QFETCH(int, draw);
        QFETCH(int, wordsUsed);

        std::deque<quint32> pending(words.begin(), words.end());
        const int result = DrawUniform(
            [&] {
                const quint32 word = pending.front();
                pending.pop_front();
                return word;
            },
            n);
        QCOMPARE(result, draw);
        QCOMPARE(words.size() - qsizetype(pending.size()), qsizetype(wordsUsed));
    }

    void drawUniformRefusesAnEmptyRange() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, DrawUniform([] { return 0u; }, 0));
    }

    // The words of std::mt19937 are fixed by the standard (first word for seed 5489 is
    // 3499211612), so a seed gives the same draws with every standard library.
    void mersenneDrawsDependOnTheSeedAlone() {
        TMersenneRandom first(5489);
        QCOMPARE(first.Draw(10), int(3499211612u % 10 + 1));

        TMersenneRandom a(42);
        TMersenneRandom b(42);
        for (int i = 0; i < 100; ++i) {
            const int n = i % 28 + 1;
            const int draw = a.Draw(n);
            QCOMPARE(b.Draw(n), draw);
            QVERIFY(draw >= 1 && draw <= n);
        }
    }

    void mersenneDrawsAreUniform() {
        // 6 cells, 5 degrees of freedom: 20.52 is the chi-square bound at significance 0.001.
        // Fixed seed, so the outcome is the same on every run.
        constexpr int Cells = 6;
        constexpr int Draws = 60000;
        TMersenneRandom random(99);
        std::array<int, Cells + 1> counts{};
        for (int i = 0; i < Draws; ++i) {
            ++counts[random.Draw(Cells)];
        }
        QCOMPARE(counts[0], 0);
        double chiSquare = 0;
        for (int k = 1; k <= Cells; ++k) {
            const double d = counts[k] - Draws / double(Cells);
            chiSquare += d * d / (Draws / double(Cells));
        }
        QVERIFY2(chiSquare < 20.52, qPrintable(QString::number(chiSquare)));
    }

    void programRandomIsOneGenerator() {
        IRandomSource& random = ProgramRandom();
        QCOMPARE(&ProgramRandom(), &random);
        for (int i = 0; i < 100; ++i) {
            const int draw = random.Draw(8);
            QVERIFY(draw >= 1 && draw <= 8);
        }
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
