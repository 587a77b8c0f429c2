#include "engine/rules/Evaluation.h"

#include <QtTest/QtTest>
#include <cfloat>
#include <cmath>
#include <cstdlib>

using namespace kubrix;

namespace {

// 100 * correct / total rounded exactly, a half to even.
int ExactPercent(int correct, int total) {
    const int whole = 100 * correct / total;
    const int twice = 2 * (100 * correct % total);
    return whole + ((twice > total || (twice == total && whole % 2 != 0)) ? 1 : 0);
}

int DoublePercent(int correct, int total) {
    return static_cast<int>(std::nearbyint(double(correct) / total * 100.0));
}

} // namespace

class TestEvaluation : public QObject {
    Q_OBJECT

private slots:
    void percentRight_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");

        QTest::newRow("1 of 8, 12.5 to even") << 1 << 8 << 12;
        QTest::newRow("3 of 8, 37.5 to even") << 3 << 8 << 38;
        QTest::newRow("23 of 40, double would say 57") << 23 << 40 << 58;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("59 of 200, product just below the half") << 59 << 200 << 29;
        QTest::newRow("118 of 400, same ratio") << 118 << 400 << 29;
        QTest::newRow("none right") << 0 << 7 << 0;
        QTest::newRow("all right") << 7 << 7 << 100;
        QTest::newRow("1 of 65535") << 1 << 65535 << 0;
        QTest::newRow("65534 of 65535") << 65534 << 65535 << 100;
        QTest::newRow("1 of 150, between a half and one") << 1 << 150 << 1;
        QTest::newRow("no confirmation at all") << 0 << 0 << 0;
    }

    void percentRight() {
        QFETCH(int, correct);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(PercentRight(std::uint16_t(correct), std::uint16_t(total)), percent);
    }

    // Where the 64-bit roundings part from exact arithmetic and from double.
    void roundingDiffersFromExactAndDouble_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("exact");
        QTest::addColumn<int>("inDouble");
        QTest::addColumn<int>("percent");

        QTest::newRow("59 of 200") << 59 << 200 << 30 << 30 << 29;
        QTest::newRow("23 of 40") << 23 << 40 << 58 << 57 << 58;
        QTest::newRow("109 of 200") << 109 << 200 << 54 << 55 << 54;
    }

    void roundingDiffersFromExactAndDouble() {
        QFETCH(int, correct);
        QFETCH(int, total);
        QFETCH(int, exact);
        QFETCH(int, inDouble);
        QFETCH(int, percent);

        QCOMPARE(ExactPercent(correct, total), exact);
        QCOMPARE(DoublePercent(correct, total), inDouble);
        QCOMPARE(PercentRight(std::uint16_t(correct), std::uint16_t(total)), percent);
    }

    // On x86 GCC long double has the 64-bit significand, so it computes the reference by the
    // same roundings in hardware.
    void percentRightMatchesExtendedPrecision() {
#if LDBL_MANT_DIG == 64
        int differFromExact = 0;
        for (int total = 1; total <= 2000; ++total) {
            for (int correct = 0; correct <= total; ++correct) {
                const long double quotient = static_cast<long double>(correct) / total;
                const long double product = quotient * 100.0L;
                const int reference = static_cast<int>(std::nearbyintl(product));
                const int percent = PercentRight(std::uint16_t(correct), std::uint16_t(total));
                if (percent != reference) {
                    QFAIL(qPrintable(QStringLiteral("%1 of %2: %3, expected %4")
                                         .arg(correct)
                                         .arg(total)
                                         .arg(percent)
                                         .arg(reference)));
                }
                differFromExact += percent != ExactPercent(correct, total) ? 1 : 0;
            }
        }
        // Only multiples of 59/200 land just below a half.
        QCOMPARE(differFromExact, 10);
#else
        QSKIP("long double has no 64-bit significand here");
#endif
    }

    void texts_data() {
        QTest::addColumn<int>("bodies");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("bodiesText");
        QTest::addColumn<QString>("rightText");
        QTest::addColumn<QString>("wrongText");

        QTest::newRow("6 of 20") << 3 << 6 << 20 << "Es wurde(n) insgesamt 3 Körper bearbeitet."
                                 << "6 / 20"
                                 << "14 / 20";
        QTest::newRow("none right") << 1 << 0 << 4 << "Es wurde(n) insgesamt 1 Körper bearbeitet."
                                    << "0 / 4"
                                    << "4 / 4";
        QTest::newRow("largest counters")
            << 65535 << 65535 << 65535 << "Es wurde(n) insgesamt 65535 Körper bearbeitet."
            << "65535 / 65535"
            << "0 / 65535";
    }

    void texts() {
        QFETCH(int, bodies);
        QFETCH(int, correct);
        QFETCH(int, total);
        QFETCH(QString, bodiesText);
        QFETCH(QString, rightText);
        QFETCH(QString, wrongText);

        QCOMPARE(QString::fromStdString(BodiesText(std::uint16_t(bodies))), bodiesText);
        QCOMPARE(
            QString::fromStdString(RightFractionText(std::uint16_t(correct), std::uint16_t(total))),
            rightText);
        QCOMPARE(
            QString::fromStdString(WrongFractionText(std::uint16_t(correct), std::uint16_t(total))),
            wrongText);
    }
};

QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
