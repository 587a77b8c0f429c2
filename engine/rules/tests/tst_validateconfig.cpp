/*
 * Runs ValidateConfig over a table of broken exercise configurations and compares the complete
 * list of messages it returns. Each row starts from a fresh copy of one configuration that passes,
 * applies a small change, and names the problems that must follow. The expected texts share
 * prefixes built from the window class, difficulty and strip order of that base, so they have to
 * change together with it.
 */
#include "engine/rules/ExerciseConfig.h"
#include "engine/rules/tests/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace kubrix;

namespace {

// The base has 8 bodies and both kinds of strip: strip 1 maps them through a table onto 9
// candidates, while strip 2 has an empty table, the identity strip, whose candidate count must
// equal the body count. Bodies 1 and 2 share candidate 3, so repeated table values are allowed.
TExerciseConfig Sound() {
    return {3,
            "TKXTest",
            2,
            "Test",
            8,
            {{TViewKind::vkAufriss, 2, 9, {3, 3, 1, 2, 9, 4, 5, 6}, TDrawAvoid::BodyNumber},
             {TViewKind::vkGrundriss, 1, 8, {}, TDrawAvoid::BodyNumber}},
            "",
            ""};
}

// These accessors go by position, so they must follow the order of the strips in Sound().
TSelector& Aufriss(TExerciseConfig& c) {
    return c.Selectors[0];
}
TSelector& Grundriss(TExerciseConfig& c) {
    return c.Selectors[1];
}

using TBreak = void (*)(TExerciseConfig&);

struct TProblemRow {
    std::string_view Name;
    TBreak BreakIt;
    std::vector<std::string> Problems;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const TProblemRow& row, std::ostream* os) { *os << row.Name; }
};

std::vector<TProblemRow> ProblemRows() {
    const std::string at = "TKXTest, difficulty 2";
    const std::string aufriss = at + ", strip 1 (Aufriss)";
    const std::string grundriss = at + ", strip 2 (Grundriss)";
    const std::string range =
        " outside " + std::to_string(kMinChoices) + ".." + std::to_string(kMaxChoices);
    const std::string above = std::to_string(kMaxChoices + 1);

    return {
        {"sound", [](TExerciseConfig&) {}, {}},
        {"table value above M",
         [](TExerciseConfig& c) { Aufriss(c).ViewIndexTable[4] = 10; },
         {aufriss + ", body 5: candidate 10 outside 1..9"}},
        {"table value 0",
         [](TExerciseConfig& c) { Aufriss(c).ViewIndexTable[0] = 0; },
         {aufriss + ", body 1: candidate 0 outside 1..9"}},
        {"table shorter than N",
         [](TExerciseConfig& c) { Aufriss(c).ViewIndexTable.pop_back(); },
         {aufriss + ": table has 7 entries for 8 bodies"}},
        {"identity strip with M other than N",
         [](TExerciseConfig& c) { Grundriss(c).CandidateCount = 9; },
         {grundriss + ": identity strip has 9 candidates for 8 bodies"}},
        {"M below 8 under a table reaching 9",
         [](TExerciseConfig& c) { Aufriss(c).CandidateCount = 7; },
         {aufriss + ": candidate count 7" + range, aufriss + ", body 5: candidate 9 outside 1..7"}},
        {"M above the limit",
         [](TExerciseConfig& c) { Aufriss(c).CandidateCount = kMaxChoices + 1; },
         {aufriss + ": candidate count " + above + range}},
        {"N above the limit with matching strips",
         [](TExerciseConfig& c) {
             // The table and the identity strip grow along with the body count, so no length
             // mismatch is reported as well. The added table entries are 1, which lies within
             // strip 1's 1..9, and strip 1 keeps its 9 candidates, so the messages concern the
             // body count and strip 2.
             c.BodyCount = kMaxChoices + 1;
             Aufriss(c).ViewIndexTable.resize(kMaxChoices + 1, 1);
             Grundriss(c).CandidateCount = kMaxChoices + 1;
         },
         {at + ": body count " + above + range, grundriss + ": candidate count " + above + range}},
        {"N below 8",
         [](TExerciseConfig& c) { c.BodyCount = 7; },
         {at + ": body count 7" + range, aufriss + ": table has 8 entries for 7 bodies",
          grundriss + ": identity strip has 8 candidates for 7 bodies"}},
        {"no strips", [](TExerciseConfig& c) { c.Selectors.clear(); }, {at + ": no strips"}},
        {"two strips on one button pair",
         [](TExerciseConfig& c) { Grundriss(c).ButtonSuffix = 2; },
         {grundriss + ": button suffix 2 unusable"}},
        {"strip of several on the unnumbered pair",
         [](TExerciseConfig& c) { Grundriss(c).ButtonSuffix = 0; },
         {grundriss + ": button suffix 0 unusable"}},
        {"lone strip on a numbered pair",
         [](TExerciseConfig& c) { c.Selectors.pop_back(); },
         {aufriss + ": button suffix 2 unusable"}},
    };
}

class ValidateConfigTest : public testing::TestWithParam<TProblemRow> {};

TEST_P(ValidateConfigTest, ReportsEveryProblem) {
    TExerciseConfig config = Sound();
    GetParam().BreakIt(config);
    // Whole vectors are compared, so a missing, extra or reordered message fails the row. The
    // empty list of "sound" shows that the base itself adds nothing.
    EXPECT_EQ(ValidateConfig(config), GetParam().Problems);
}

INSTANTIATE_TEST_SUITE_P(Rows, ValidateConfigTest, testing::ValuesIn(ProblemRows()),
                         kubrix::test::TRowName{});

} // namespace
