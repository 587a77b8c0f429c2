/*
 * Checks the percentage and the texts of the evaluation against tables of expected values, each
 * row running as its own named test case. The percentage is also held against exact integer
 * arithmetic, plain double and, where long double has a 64-bit significand, extended precision.
 * The rounding rows pin ratios where these references part.
 */
#include "engine/rules/Evaluation.h"
#include "engine/rules/tests/CaseName.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace kubrix;
using kubrix::test::TRowName;

namespace {

// 100 * correct / total rounded exactly, a half to even.
int ExactPercent(int correct, int total) {
    // 59 of 200 gives whole 29 and remainder 100; doubled, that equals the total, a tie, and the
    // odd 29 goes up to 30. 109 of 200 ties at the even 54 and stays. The total must not be 0.
    const int whole = 100 * correct / total;
    const int twice = 2 * (100 * correct % total);
    return whole + ((twice > total || (twice == total && whole % 2 != 0)) ? 1 : 0);
}

int DoublePercent(int correct, int total) {
    // The quotient is rounded before the product, so 23 of 40 lands just below 57.5 and gives 57.
    return static_cast<int>(std::nearbyint(double(correct) / total * 100.0));
}

struct TPercentRow {
    std::string_view Name;
    int Correct;
    int Total;
    int Percent;

    friend void PrintTo(const TPercentRow& row, std::ostream* os) { *os << row.Name; }
};

// The test narrows both counts to 16 bits, so 65535 is the largest usable value. A total of 0 must
// yield 0.
const TPercentRow PercentRows[] = {
    {"1 of 8, 12.5 to even", 1, 8, 12},
    {"3 of 8, 37.5 to even", 3, 8, 38},
    {"23 of 40, double would say 57", 23, 40, 58},
    {"2 of 3", 2, 3, 67},
    {"1 of 3", 1, 3, 33},
    {"59 of 200, product just below the half", 59, 200, 29},
    {"118 of 400, same ratio", 118, 400, 29},
    {"none right", 0, 7, 0},
    {"all right", 7, 7, 100},
    {"1 of 65535", 1, 65535, 0},
    {"65534 of 65535", 65534, 65535, 100},
    {"1 of 150, between a half and one", 1, 150, 1},
    {"no confirmation at all", 0, 0, 0},
};

class PercentRightTest : public testing::TestWithParam<TPercentRow> {};

TEST_P(PercentRightTest, RoundsAsTheEvaluationShows) {
    const TPercentRow& row = GetParam();
    EXPECT_EQ(PercentRight(std::uint16_t(row.Correct), std::uint16_t(row.Total)), row.Percent);
}

// Case names must be unique, so two rows must not differ in punctuation alone; the first becomes
// 1_of_8_12_5_to_even.
INSTANTIATE_TEST_SUITE_P(Rows, PercentRightTest, testing::ValuesIn(PercentRows), TRowName{});

struct TRoundingRow {
    std::string_view Name;
    int Correct;
    int Total;
    int Exact;
    int InDouble;
    int Percent;

    friend void PrintTo(const TRoundingRow& row, std::ostream* os) { *os << row.Name; }
};

// Where the 64-bit roundings part from exact arithmetic and from double.
const TRoundingRow RoundingRows[] = {
    {"59 of 200", 59, 200, 30, 30, 29},
    {"23 of 40", 23, 40, 58, 57, 58},
    {"109 of 200", 109, 200, 54, 55, 54},
};

class RoundingTest : public testing::TestWithParam<TRoundingRow> {};

TEST_P(RoundingTest, DiffersFromExactAndDouble) {
    const TRoundingRow& row = GetParam();
    EXPECT_EQ(ExactPercent(row.Correct, row.Total), row.Exact);
    EXPECT_EQ(DoublePercent(row.Correct, row.Total), row.InDouble);
    EXPECT_EQ(PercentRight(std::uint16_t(row.Correct), std::uint16_t(row.Total)), row.Percent);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundingTest, testing::ValuesIn(RoundingRows), TRowName{});

// On x86 GCC long double has the 64-bit significand, so it computes the reference by the
// same roundings in hardware.
TEST(PercentRight, MatchesExtendedPrecision) {
#if LDBL_MANT_DIG == 64
    // Counts the pairs where rounding twice leaves the exact result: 59 of 200, 118 of 400 and so
    // on up to 590 of 2000.
    int differFromExact = 0;
    for (int total = 1; total <= 2000; ++total) {
        for (int correct = 0; correct <= total; ++correct) {
            // The quotient needs its own rounding: 59 / 200 comes out slightly low, so the product
            // stays below 29.5 and gives 29. Multiplying first would hit the half exactly and give
            // 30.
            const long double quotient = static_cast<long double>(correct) / total;
            const long double product = quotient * 100.0L;
            const int reference = static_cast<int>(std::nearbyintl(product));
            const int percent = PercentRight(std::uint16_t(correct), std::uint16_t(total));
            ASSERT_EQ(percent, reference) << correct << " of " << total;
            differFromExact += percent != ExactPercent(correct, total) ? 1 : 0;
        }
    }
    // Only multiples of 59/200 land just below a half.
    EXPECT_EQ(differFromExact, 10);
#else
    GTEST_SKIP() << "long double has no 64-bit significand here";
#endif
}

struct TTextsRow {
    std::string_view Name;
    int Bodies;
    int Correct;
    int Total;
    std::string BodiesText;
    std::string RightText;
    std::string WrongText;

    friend void PrintTo(const TTextsRow& row, std::ostream* os) { *os << row.Name; }
};

// Fractions stay unreduced, 6 / 20 and not 3 / 10, and the wrong count is the total less the right
// ones.
const TTextsRow TextsRows[] = {
    {"6 of 20", 3, 6, 20, "Es wurde(n) insgesamt 3 Körper bearbeitet.", "6 / 20", "14 / 20"},
    {"none right", 1, 0, 4, "Es wurde(n) insgesamt 1 Körper bearbeitet.", "0 / 4", "4 / 4"},
    {"largest counters", 65535, 65535, 65535, "Es wurde(n) insgesamt 65535 Körper bearbeitet.",
     "65535 / 65535", "0 / 65535"},
};

class TextsTest : public testing::TestWithParam<TTextsRow> {};

TEST_P(TextsTest, ReadAsTheEvaluationShowsThem) {
    const TTextsRow& row = GetParam();
    EXPECT_EQ(BodiesText(std::uint16_t(row.Bodies)), row.BodiesText);
    EXPECT_EQ(RightFractionText(std::uint16_t(row.Correct), std::uint16_t(row.Total)),
              row.RightText);
    EXPECT_EQ(WrongFractionText(std::uint16_t(row.Correct), std::uint16_t(row.Total)),
              row.WrongText);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextsTest, testing::ValuesIn(TextsRows), TRowName{});

} // namespace
