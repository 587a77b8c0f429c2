#include "engine/rules/Random.h"
#include "engine/rules/tests/CaseName.h"

#include <array>
#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

using namespace kubrix;

namespace {

struct TWordsRow {
    std::string_view Name;
    int N;
    std::vector<std::uint32_t> Words;
    int Draw;
    int WordsUsed;

    friend void PrintTo(const TWordsRow& row, std::ostream* os) { *os << row.Name; }
};

// 2^32 = 1431655765 * 3 + 1: the one word 0xFFFFFFFF would favour candidate 1.
const TWordsRow WordsRows[] = {
    {"lowest word", 3, {0}, 1, 1},
    {"last word of the last full block", 3, {0xFFFFFFFEu}, 3, 1},
    {"word of the incomplete block skipped", 3, {0xFFFFFFFFu, 4}, 2, 2},
    {"n = 1 takes one word", 1, {0xFFFFFFFFu}, 1, 1},
    // 2^32 mod 25 = 21: the top 21 words are skipped.
    {"n = 25 skips the top 21 words", 25, {0xFFFFFFEBu, 0xFFFFFFEAu}, 25, 2},
    {"power of two skips nothing", 8, {0xFFFFFFFFu}, 8, 1},
};

class DrawUniformTest : public testing::TestWithParam<TWordsRow> {};

TEST_P(DrawUniformTest, ThrowsAwayTheIncompleteTopBlock) {
    const TWordsRow& row = GetParam();
    std::deque<std::uint32_t> pending(row.Words.begin(), row.Words.end());
    const int result = DrawUniform(
        [&] {
            const std::uint32_t word = pending.front();
            pending.pop_front();
            return word;
        },
        row.N);
    EXPECT_EQ(result, row.Draw);
    EXPECT_EQ(row.Words.size() - pending.size(), static_cast<size_t>(row.WordsUsed));
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawUniformTest, testing::ValuesIn(WordsRows),
                         kubrix::test::TRowName{});

TEST(DrawUniform, RefusesAnEmptyRange) {
    EXPECT_THROW(DrawUniform([] { return 0u; }, 0), std::invalid_argument);
}

// The words of std::mt19937 are fixed by the standard (first word for seed 5489 is
// 3499211612), so a seed gives the same draws with every standard library.
TEST(MersenneRandom, DrawsDependOnTheSeedAlone) {
    TMersenneRandom first(5489);
    EXPECT_EQ(first.Draw(10), int(3499211612u % 10 + 1));

    TMersenneRandom a(42);
    TMersenneRandom b(42);
    for (int i = 0; i < 100; ++i) {
        const int n = i % 28 + 1;
        const int draw = a.Draw(n);
        ASSERT_EQ(b.Draw(n), draw) << "draw " << i;
        ASSERT_TRUE(draw >= 1 && draw <= n) << "draw " << i << " from 1.." << n << ": " << draw;
    }
}

TEST(MersenneRandom, DrawsAreUniform) {
    // 6 cells, 5 degrees of freedom: 20.52 is the chi-square bound at significance 0.001.
    // Fixed seed, so the outcome is the same on every run.
    constexpr int Cells = 6;
    constexpr int Draws = 60000;
    TMersenneRandom random(99);
    std::array<int, Cells + 1> counts{};
    for (int i = 0; i < Draws; ++i) {
        ++counts[random.Draw(Cells)];
    }
    EXPECT_EQ(counts[0], 0);
    double chiSquare = 0;
    for (int k = 1; k <= Cells; ++k) {
        const double d = counts[k] - Draws / double(Cells);
        chiSquare += d * d / (Draws / double(Cells));
    }
    EXPECT_LT(chiSquare, 20.52) << "chi-square of the draws";
}

TEST(ProgramRandom, IsOneGenerator) {
    IRandomSource& random = ProgramRandom();
    EXPECT_EQ(&ProgramRandom(), &random);
    for (int i = 0; i < 100; ++i) {
        const int draw = random.Draw(8);
        ASSERT_TRUE(draw >= 1 && draw <= 8) << "draw " << i << ": " << draw;
    }
}

} // namespace
