/*
 * Builds the picture set from the catalogue file and the program description, checks it against
 * the set's rules and looks at the failures reported. The unchanged set must report none. Each row
 * of BrokenRows then damages the bodies or the description in one way, and the check has to name
 * the affected picture and the broken rule. Both tests go through Failures(), which loads fresh
 * data on each call, so one damage cannot leak into the next row.
 */
#include "drawing/geometry/Catalogue.h"
#include "drawing/pictureset/SetRules.h"
#include "engine/rules/tests/CaseName.h"
#include "program3/description/Kubrix3Description.h"
#include "shell/pictureset/DescribedPictureSet.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using kubrix::TExerciseConfig;
using kubrix::TProgramDescription;
using kubrix::drawing::CheckPictureSet;
using kubrix::drawing::TBody;
using kubrix::drawing::TSetFailure;
using kubrix::test::TRowName;

namespace {

using TBreakage = std::function<void(std::vector<TBody>&, TProgramDescription&)>;

// The name must exist, because the search result is dereferenced unchecked. The reference points
// into the vector and ends when the vector grows or bodies are erased.
TBody& Named(std::vector<TBody>& bodies, const std::string& name) {
    return *std::find_if(bodies.begin(), bodies.end(),
                         [&](const TBody& b) { return b.Name == name; });
}

// The configuration of the window's exercise.
TExerciseConfig& Window(TProgramDescription& description, const std::string& window) {
    // Returns the live configuration, so a row can alter it in place. The window must exist and
    // have at least one setup.
    return std::find_if(description.Windows.begin(), description.Windows.end(),
                        [&](const auto& w) { return w.WindowClass == window; })
        ->Setups.front()
        .Config;
}

std::vector<TSetFailure> Failures(const TBreakage& breakage) {
    std::vector<TBody> bodies = kubrix::drawing::ParseCatalogueFile(KUBRIX3_CATALOGUE);
    TProgramDescription description = kubrix::program3::Kubrix3Description();
    // The damage comes after loading and before building, so the build sees it.
    breakage(bodies, description);
    return CheckPictureSet(kubrix::BuildPictureSet(description, bodies),
                           {description.MinStripDifference});
}

std::string Listed(const std::vector<TSetFailure>& failures) {
    std::string text;
    for (const TSetFailure& failure : failures) {
        text += ToString(failure) + "\n";
    }
    return text;
}

TEST(Kubrix3PictureSetTest, ShippedSetHoldsEveryRule) {
    const std::vector<TSetFailure> failures = Failures([](auto&, auto&) {});
    EXPECT_TRUE(failures.empty()) << Listed(failures);
}

// Picture and Rule are compared as whole strings. PrintTo lets googletest show the row's name
// instead of its raw bytes.
struct TBrokenRow {
    std::string_view Name;
    TBreakage Breakage;
    std::string Picture;
    std::string Rule;

    friend void PrintTo(const TBrokenRow& row, std::ostream* os) { *os << row.Name; }
};

const TBrokenRow BrokenRows[] = {
    {"table gives an easy body an Aufriss it lacks",
     [](auto&, auto& description) {
         Window(description, "TKX3GL").Selectors[1].ViewIndexTable[2] = 5;
     },
     "TKX3GL/BR05A", "acceptance table"},
    {"table moves the lone body of a hard Aufriss",
     [](auto& bodies, auto& description) {
         Window(description, "TKX3GS").Selectors[1].ViewIndexTable[6] = 8;
         // Once its lone body moves to candidate 8, candidate 9 is accepted by none and needs a
         // near miss, so one is supplied under that name.
         bodies.push_back(kubrix::drawing::Renamed(Named(bodies, "K3-S-A1"), "K3-S-A9"));
     },
     "TKX3GS/BR08A", "acceptance table"},
    {"near miss that is a body of the set",
     [](auto& bodies, auto&) {
         // The shape of body K3-L03 takes the near miss's place under the near miss's name, so the
         // decoy shows a body of the set.
         Named(bodies, "K3-L-A2") = kubrix::drawing::Renamed(Named(bodies, "K3-L03"), "K3-L-A2");
     },
     "TKX3GL/BR02A", "decoy"},
    {"near miss changed back into the shared Grundriss",
     [](auto& bodies, auto&) {
         Named(bodies, "K3-S-G5") = kubrix::drawing::Renamed(Named(bodies, "K3-S11"), "K3-S-G5");
     },
     "TKX3GS/BR05G", "decoy"},
    {"missing near miss",
     [](auto& bodies, auto&) {
         std::erase_if(bodies, [](const TBody& b) { return b.Name == "K3-S-G1"; });
     },
     "K3-S-G1", "catalogue"},
    {"missing body of the set",
     [](auto& bodies, auto&) {
         std::erase_if(bodies, [](const TBody& b) { return b.Name == "K3-L07"; });
     },
     "K3-L07", "catalogue"},
    {"body without a row in the acceptance table",
     [](auto& bodies, auto&) {
         bodies.push_back(kubrix::drawing::Renamed(Named(bodies, "K3-L01"), "K3-L12"));
     },
     "K3-L12", "catalogue"},
    {"configuration the engine refuses",
     [](auto&, auto& description) {
         // The failure names the window alone, since the configuration as a whole is refused.
         Window(description, "TKX3GS").Selectors[1].ViewIndexTable[0] = 10;
     },
     "TKX3GS", "configuration"},
    {"easy body with one cell taken away",
     [](auto& bodies, auto&) {
         TBody& body = Named(bodies, "K3-L06");
         // Aufriss 1 is shared by several bodies, so a body that loses a cell no longer matches
         // the picture drawn for all of them.
         body = kubrix::drawing::WithCell(body, 0, 0, 2, kubrix::drawing::TCell::Empty);
     },
     "TKX3GL/BR01A", "acceptance table"},
};

class BrokenSetTest : public ::testing::TestWithParam<TBrokenRow> {};

TEST_P(BrokenSetTest, NamesPictureAndRule) {
    const TBrokenRow& row = GetParam();
    const std::vector<TSetFailure> failures = Failures(row.Breakage);
    // One matching failure is enough; a damage may cause further ones, and the message lists them
    // all.
    const bool named = std::any_of(failures.begin(), failures.end(), [&](const TSetFailure& f) {
        return f.Picture == row.Picture && f.Rule == row.Rule;
    });
    EXPECT_TRUE(named) << "expected " << row.Picture << ": " << row.Rule << " among\n"
                       << Listed(failures);
}

// TRowName supplies the test names, which googletest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Rows, BrokenSetTest, ::testing::ValuesIn(BrokenRows), TRowName{});

} // namespace
