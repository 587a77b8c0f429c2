// The Kubrix1 picture set: its own rules fail the build, naming the picture and the rule.
#include "drawing/geometry/Catalogue.h"
#include "drawing/pictureset/SetRules.h"
#include "engine/rules/tests/CaseName.h"
#include "program1/description/Kubrix1Description.h"
#include "program1/description/Kubrix1Exercises.h"
#include "program1/pictures/Kubrix1Set.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace kubrix;
using namespace kubrix::program1;
using kubrix::test::TRowName;

namespace {

TIndexRows Rows(std::span<const TViewIndexRow> table) {
    TIndexRows rows;
    for (const TViewIndexRow& row : table) {
        rows.push_back({row.Aufriss, row.Grundriss});
    }
    return rows;
}

const std::vector<drawing::TBody>& Catalogue() {
    static const std::vector<drawing::TBody> bodies =
        drawing::ParseCatalogueFile(KUBRIX1_CATALOGUE);
    return bodies;
}

drawing::TBody& Named(std::vector<drawing::TBody>& bodies, const std::string& name) {
    return *std::find_if(bodies.begin(), bodies.end(),
                         [&](const drawing::TBody& body) { return body.Name == name; });
}

std::string Failures(const drawing::TPictureSet& set) {
    std::string failures;
    for (const drawing::TSetFailure& failure : drawing::CheckPictureSet(set, kRules)) {
        failures += (failures.empty() ? "" : "\n") + drawing::ToString(failure);
    }
    return failures;
}

struct TNameRow {
    std::string_view Name;
    TViewKind View;
    int Difficulty;
    int K;
    std::string StoreName;

    friend void PrintTo(const TNameRow& row, std::ostream* os) { *os << row.Name; }
};

const TNameRow NameRows[] = {
    {"first easy Frontalriss", TViewKind::vkFrontalriss, 1, 1, "imgFrL01"},
    {"hard Aufriss 25", TViewKind::vkAufriss, 2, 25, "imgArS25"},
    {"easy Grundriss 25 does not exist, keeps small i", TViewKind::vkGrundriss, 1, 25, "imgGrL25"},
    {"hard Grundriss 24", TViewKind::vkGrundriss, 2, 24, "imgGrS24"},
    {"hard Grundriss 25 capital I", TViewKind::vkGrundriss, 2, 25, "ImgGrS25"},
};

class StoreNameTest : public ::testing::TestWithParam<TNameRow> {};

TEST_P(StoreNameTest, Names) {
    const TNameRow& row = GetParam();
    EXPECT_EQ(StoreName(row.View, row.Difficulty, row.K), row.StoreName);
}

INSTANTIATE_TEST_SUITE_P(Rows, StoreNameTest, ::testing::ValuesIn(NameRows), TRowName{});

// The store's names have no letter for a Kreuzriss; it must not pass for a Grundriss.
TEST(Kubrix1SetTest, KreuzrissHasNoStoreName) {
    EXPECT_THROW(StoreName(TViewKind::vkKreuzriss, 2, 25), std::invalid_argument);
}

struct TPositionsRow {
    std::string_view Name;
    std::string Pictures; // one letter per picture, equal letters equal pictures
    std::vector<int> Positions;

    friend void PrintTo(const TPositionsRow& row, std::ostream* os) { *os << row.Name; }
};

const TPositionsRow PositionsRows[] = {
    {"all different", "abc", {1, 2, 3}},
    {"repeat keeps first position", "abab", {1, 2, 1, 2}},
    {"late repeat of an early picture", "abcda", {1, 2, 3, 4, 1}},
    {"new picture after repeats continues without gap", "aabac", {1, 1, 2, 1, 3}},
};

class DistinctPositionsTest : public ::testing::TestWithParam<TPositionsRow> {};

TEST_P(DistinctPositionsTest, FirstPlaceOfEachDistinctPicture) {
    const TPositionsRow& row = GetParam();
    std::vector<drawing::TBitmap> bitmaps;
    for (const char letter : row.Pictures) {
        drawing::TBitmap bitmap(8, 1);
        bitmap.SetBlack(letter - 'a', 0);
        bitmaps.push_back(bitmap);
    }
    std::vector<const drawing::TBitmap*> refs;
    for (const drawing::TBitmap& bitmap : bitmaps) {
        refs.push_back(&bitmap);
    }
    EXPECT_EQ(program1::DistinctPositions(refs), row.Positions);
}

INSTANTIATE_TEST_SUITE_P(Rows, DistinctPositionsTest, ::testing::ValuesIn(PositionsRows),
                         TRowName{});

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
     {"TfrmBilder/imgArL13: view index table: is distinct picture 12 of imgArL, "
      "ViewIndexTableL gives 13"}},
    {"body leaves its Aufriss group",
     "L13 notch filled",
     {"TfrmBilder/imgArL: identity groups: drawn 12=23, wanted 12=13=23"}},
    {"two equal Frontalrisse", "S02 as S01", {"TfrmBilder/imgFrS02"}},
    {"two distinct Aufrisse a short hidden line apart",
     "L02 as L01 with a low back row",
     {"TfrmBilder/imgArL02: strip imgArL: differs from TfrmBilder/imgArL01 in only"}},
    {"body too large for its picture", "L01 six wide", {"TfrmBilder/imgArL01", "does not fit"}},
};

class BrokenSetTest : public ::testing::TestWithParam<TBrokenSetRow> {};

TEST_P(BrokenSetTest, NamesPictureAndRule) {
    const TBrokenSetRow& row = GetParam();
    std::vector<drawing::TBody> bodies = Catalogue();
    TIndexRows tableL = Rows(ViewIndexTableL);
    if (row.Change == "table L13 Aufriss 13") {
        tableL[12][0] = 13;
    } else if (row.Change == "L13 notch filled") {
        drawing::TBody& body = Named(bodies, "L13");
        body =
            drawing::WithCell(body, 1, 2, 2, drawing::TCell::Cube); // the back wall loses its notch
    } else if (row.Change == "S02 as S01") {
        Named(bodies, "S02") = drawing::Renamed(Named(bodies, "S01"), "S02");
    } else if (row.Change == "L02 as L01 with a low back row") {
        // A column two high, and the same with a cube behind its foot: the Aufrisse differ only
        // by the short hidden line where the cube meets the column.
        drawing::TBody column = drawing::MakeBody("L01", 1, 2, 2);
        column.Set(0, 0, 0, drawing::TCell::Cube);
        column.Set(0, 0, 1, drawing::TCell::Cube);
        Named(bodies, "L01") = column;
        Named(bodies, "L02") =
            drawing::Renamed(drawing::WithCell(column, 0, 1, 0, drawing::TCell::Cube), "L02");
    } else if (row.Change == "L01 six wide") {
        drawing::TBody wide = drawing::MakeBody("L01", 6, 1, 1);
        for (int x = 0; x < 6; ++x) {
            wide.Set(x, 0, 0, drawing::TCell::Cube);
        }
        Named(bodies, "L01") = wide;
    }
    const std::string failures = Failures(BuildKubrix1Set(bodies, tableL, Rows(ViewIndexTableS)));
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
