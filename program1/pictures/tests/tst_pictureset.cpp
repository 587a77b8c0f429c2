// The Kubrix1 picture set: its own rules fail the build, naming the picture and the rule.
#include "drawing/geometry/Catalogue.h"
#include "drawing/pictureset/SetRules.h"
#include "engine/rules/tests/CaseName.h"
#include "program1/description/Kubrix1Description.h"
#include "shell/pictureset/DescribedPictureSet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace kubrix;
using kubrix::test::TRowName;

namespace {

// Parsed once and shared by the tests. It is const, so a test that changes bodies works on its own
// copy.
const std::vector<drawing::TBody>& Catalogue() {
    static const std::vector<drawing::TBody> bodies =
        drawing::ParseCatalogueFile(KUBRIX1_CATALOGUE);
    return bodies;
}

// The name must be in the list, because the search result is dereferenced directly. The reference
// allows a body to be replaced in place and lasts until the vector changes size.
drawing::TBody& Named(std::vector<drawing::TBody>& bodies, const std::string& name) {
    return *std::find_if(bodies.begin(), bodies.end(),
                         [&](const drawing::TBody& body) { return body.Name == name; });
}

// Builds the set from the description and the bodies, checks it and joins the failures with line
// breaks. An empty result therefore means that no rule was broken.
std::string Failures(const TProgramDescription& program,
                     const std::vector<drawing::TBody>& bodies) {
    std::string failures;
    for (const drawing::TSetFailure& failure :
         drawing::CheckPictureSet(BuildPictureSet(program, bodies), {program.MinStripDifference})) {
        // Appended piece by piece: GCC 12 at -O3 takes "literal" + string for an overlapping copy.
        if (!failures.empty()) {
            failures += '\n';
        }
        failures += drawing::ToString(failure);
    }
    return failures;
}

// The store's picture of body k's view at a difficulty.
TPictureRef StorePicture(const TProgramDescription& program, int difficulty, TViewKind view,
                         int k) {
    // Difficulty and body number count from 1 and the lists from 0. A number out of range throws
    // through at(), while a view that is not listed gives an empty reference.
    for (const TBodyViews& views :
         program.Levels.at(static_cast<std::size_t>(difficulty - 1)).Views) {
        if (views.View == view) {
            return views.Pictures.at(static_cast<std::size_t>(k - 1)).front();
        }
    }
    return {};
}

// One expected picture name, with Difficulty and K counted from 1.
struct TNameRow {
    std::string_view Name;
    TViewKind View;
    int Difficulty;
    int K;
    std::string StoreName;

    friend void PrintTo(const TNameRow& row, std::ostream* os) { *os << row.Name; }
};

// The last row differs from the others in its first letter, so a name built by one pattern for all
// bodies would fail there.
const TNameRow NameRows[] = {
    {"first easy Frontalriss", TViewKind::vkFrontalriss, 1, 1, "imgFrL01"},
    {"hard Aufriss 25", TViewKind::vkAufriss, 2, 25, "imgArS25"},
    {"hard Grundriss 24", TViewKind::vkGrundriss, 2, 24, "imgGrS24"},
    {"hard Grundriss 25 capital I", TViewKind::vkGrundriss, 2, 25, "ImgGrS25"},
};

class StoreNameTest : public ::testing::TestWithParam<TNameRow> {};

TEST_P(StoreNameTest, Names) {
    const TNameRow& row = GetParam();
    EXPECT_EQ(StorePicture(program1::Kubrix1Description(), row.Difficulty, row.View, row.K),
              (TPictureRef{"TfrmBilder", row.StoreName}));
}

INSTANTIATE_TEST_SUITE_P(Rows, StoreNameTest, ::testing::ValuesIn(NameRows), TRowName{});

// One change to the catalogue or the description and the failures it must cause. Change is
// compared with the literals in the test body, so a new row needs a branch there, or it runs
// unchanged.
struct TBrokenSetRow {
    std::string_view Name;
    std::string Change;
    std::vector<std::string> Expected; // each must be among the failures

    friend void PrintTo(const TBrokenSetRow& row, std::ostream* os) { *os << row.Name; }
};

const TBrokenSetRow BrokenSetRows[] = {
    {"as shipped: no failure", "", {}},
    {"table splits a group",
     "table L13 Aufriss 13",
     {"acceptance table: accepted for body 13, but the Aufriss of L13 differs from it"}},
    {"body leaves its Aufriss group",
     "L13 notch filled",
     {"TfrmBilder/imgArL12: acceptance table: accepted for body 13, but the Aufriss of L13 "
      "differs from it"}},
    {"two equal Frontalrisse",
     "S02 as S01",
     {"TfrmBilder/imgFrS02: strip TfrmKX1Fr Frontalriss 2: identical to TfrmBilder/imgFrS01"}},
    {"two distinct Aufrisse a short hidden line apart",
     "L02 as L01 with a low back row",
     {"TfrmBilder/imgArL02: strip TfrmKX1Gr Aufriss 1: differs from TfrmBilder/imgArL01 in only"}},
    {"body too large for its picture", "L01 six wide", {"TfrmBilder/imgArL01", "does not fit"}},
    {"body without a row in a table",
     "L24 without a row",
     {"L24: catalogue: no picture of the description shows this body"}},
    {"body missing from the catalogue", "L07 missing", {"L07: catalogue: no such body"}},
};

class BrokenSetTest : public ::testing::TestWithParam<TBrokenSetRow> {};

// Applies the row's change to private copies of the catalogue and the description, then checks the
// failures of the set built from them.
TEST_P(BrokenSetTest, NamesPictureAndRule) {
    const TBrokenSetRow& row = GetParam();
    std::vector<drawing::TBody> bodies = Catalogue();
    TProgramDescription program = program1::Kubrix1Description();
    if (row.Change == "table L13 Aufriss 13") {
        // Index 12 is body 13. Its right Aufriss is 12, shared with body 12, while Aufriss 13 is
        // the picture of body 14, so the table now accepts a picture that is not the body's own.
        program.Windows[1].Setups[0].Config.Selectors[0].ViewIndexTable[12] = 13;
    } else if (row.Change == "L13 notch filled") {
        // The table stays as it is and the body changes: body 13 is still accepted on the picture
        // of L12, which its own Aufriss no longer equals.
        drawing::TBody& body = Named(bodies, "L13");
        body =
            drawing::WithCell(body, 1, 2, 2, drawing::TCell::Cube); // the back wall loses its notch
    } else if (row.Change == "S02 as S01") {
        // The copy takes the name S02, so the catalogue stays complete and only the equal pictures
        // are at fault.
        Named(bodies, "S02") = drawing::Renamed(Named(bodies, "S01"), "S02");
    } else if (row.Change == "L02 as L01 with a low back row") {
        // A column two high, and the same with a cube behind its foot: the Aufrisse differ only
        // by the short hidden line where the cube meets the column.
        drawing::TBody column = drawing::MakeBody("L01", 1, 2, 2);
        column.Set(0, 0, 0, drawing::TCell::Cube);
        column.Set(0, 0, 1, drawing::TCell::Cube);
        // L01 takes the bare column. The variant stored as L02 has to be renamed, as it is made
        // from a body called L01.
        Named(bodies, "L01") = column;
        Named(bodies, "L02") =
            drawing::Renamed(drawing::WithCell(column, 0, 1, 0, drawing::TCell::Cube), "L02");
    } else if (row.Change == "L01 six wide") {
        drawing::TBody wide = drawing::MakeBody("L01", 6, 1, 1);
        for (int x = 0; x < 6; ++x) {
            wide.Set(x, 0, 0, drawing::TCell::Cube);
        }
        Named(bodies, "L01") = wide;
    } else if (row.Change == "L24 without a row") {
        // The easy table ends at body 23, so a body named L24 belongs to no picture.
        bodies.push_back(drawing::Renamed(Named(bodies, "L01"), "L24"));
    } else if (row.Change == "L07 missing") {
        std::erase_if(bodies, [](const drawing::TBody& body) { return body.Name == "L07"; });
    }
    const std::string failures = Failures(program, bodies);
    // The unchanged set must have no failure at all. For the other rows each expected part has to
    // occur somewhere in the text, and further failures are allowed, since one change can break
    // several rules.
    if (row.Expected.empty()) {
        EXPECT_TRUE(failures.empty()) << failures;
        return;
    }
    for (const std::string& part : row.Expected) {
        EXPECT_NE(failures.find(part), std::string::npos) << part << " not in:\n" << failures;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BrokenSetTest, ::testing::ValuesIn(BrokenSetRows), TRowName{});

} // namespace
