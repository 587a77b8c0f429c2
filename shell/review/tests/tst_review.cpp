#include "programs/Programs.h"
#include "shell/review/AnswerReview.h"

#include <gtest/gtest.h>

using namespace kubrix;

namespace {

// Every exercise of every program, answered right and then with one strip stepped off: the
// review reads back the engine's judgement and names the pictures the strips show.
TEST(AnswerReview, ReadsTheConfirmedAnswerBackFromTheStrips) {
    for (const TProgram& program : Programs()) {
        for (const TExerciseWindowDescription& window : program.Description().Windows) {
            for (const TExerciseSetup& setup : window.Setups) {
                const TExerciseConfig& config = setup.Config;
                for (int body = 1; body <= config.BodyCount; ++body) {
                    std::vector<int> right;
                    for (const TSelector& strip : config.Selectors) {
                        right.push_back(strip.CorrectIndex(body));
                    }
                    const TAnswerReview solved = ReviewAnswer(window, setup, body, right);
                    EXPECT_TRUE(solved.Right) << config.Caption << ", body " << body;
                    EXPECT_FALSE(solved.ChosenBody);
                    for (const TStripAnswer& strip : solved.Strips) {
                        EXPECT_TRUE(strip.Accepted);
                        EXPECT_EQ(strip.Chosen, strip.Right);
                    }
                    std::vector<int> wrong = right;
                    const int count = config.Selectors.back().CandidateCount;
                    wrong.back() = wrong.back() % count + 1;
                    const TAnswerReview missed = ReviewAnswer(window, setup, body, wrong);
                    EXPECT_FALSE(missed.Right) << config.Caption << ", body " << body;
                    EXPECT_FALSE(missed.Strips.back().Accepted);
                    EXPECT_NE(missed.Strips.back().Chosen, missed.Strips.back().Right);
                    if (config.Selectors.back().ViewKind == TViewKind::vkFrontalriss) {
                        EXPECT_EQ(missed.ChosenBody, wrong.back());
                        EXPECT_FALSE(missed.GivenViews.empty());
                    } else {
                        EXPECT_FALSE(missed.ChosenBody);
                        EXPECT_EQ(missed.GivenViews,
                                  std::vector<TViewKind>{TViewKind::vkFrontalriss});
                    }
                }
            }
        }
    }
}

TEST(AnswerReview, SaysTheDifferenceInWords) {
    using drawing::Line;
    using drawing::TLineDifference;
    const drawing::TShape edge = Line({0, 0}, {1, 0}, 0);
    const struct {
        TLineDifference Difference;
        const char* Text;
    } rows[] = {
        {{{edge}, {edge, edge}}, "Aufriss: 2 Kanten fehlen, 1 Kante zu viel"},
        {{{}, {edge}}, "Aufriss: 1 Kante fehlt"},
        {{{edge, edge, edge}, {}}, "Aufriss: 3 Kanten zu viel"},
        {{{}, {}}, "Aufriss: keine Kante anders"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DifferenceText(TViewKind::vkAufriss, row.Difference), row.Text);
    }
}

// Views of bodies standing in pictures of their own sizes are compared on one ground line.
TEST(AnswerReview, PairsViewsOnOneGroundLine) {
    using drawing::Line;
    // A 2 x 1 box drawn at (10, 10) against a 2 x 2 box drawn at (0, 0): the lower half of the
    // taller one's sides and its bottom and the shorter one's top line up.
    const drawing::TDrawing shorter{1,
                                    {Line({10, 10}, {12, 10}, 0), Line({10, 11}, {12, 11}, 0),
                                     Line({10, 10}, {10, 11}, 0), Line({12, 10}, {12, 11}, 0)}};
    const drawing::TDrawing taller{1,
                                   {Line({0, 0}, {2, 0}, 0), Line({0, 2}, {2, 2}, 0),
                                    Line({0, 0}, {0, 2}, 0), Line({2, 0}, {2, 2}, 0)}};
    const TViewPair pair = PairViews(TViewKind::vkAufriss, shorter, taller);
    EXPECT_EQ(pair.Size.Height, 2 + 1 + 2 * 4);
    EXPECT_TRUE(pair.Differs());
    // Only in the shorter: its top line. Only in the taller: its top and the upper sides.
    EXPECT_EQ(pair.Difference.OnlyInFirst.size(), 1u);
    EXPECT_EQ(pair.Difference.OnlyInSecond.size(), 3u);
    EXPECT_FALSE(PairViews(TViewKind::vkAufriss, taller, taller).Differs());
}

} // namespace
