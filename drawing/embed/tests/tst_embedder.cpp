/*
 * Tests the embedding functions from both ends. The generated arrays linked into this program are
 * compared with TestPictureSet, which is built afresh at run time, so a difference between
 * generator and set shows up here. Other tests call EmbeddedSource, ExportPictures and
 * WriteFileIfChanged directly, with tables of bad input that must throw. Tests that touch the disk
 * work inside a TTempFolder, which removes its content when the test ends.
 */
#include "drawing/embed/tests/TempFolder.h"
#include "drawing/embed/tests/TestPictureSet.h"
#include "drawing/embed/tests/TestPictures.h"
#include "engine/rules/tests/CaseName.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string_view>

using namespace kubrix;
using namespace kubrix::drawing;
using kubrix::drawing::testing::TTempFolder;
using kubrix::test::TRowName;

namespace {

// Binary mode keeps line ends and Ctrl-Z as stored. A file that cannot be opened reads as empty,
// so a comparison with expected bytes then fails.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A picture with three arbitrary bytes and no drawing, for tests where only the names matter.
TEmbeddedPicture Picture(std::string window, std::string name) {
    return {{std::move(window), std::move(name)}, {1, 2, 3}, {}};
}

TEST(EmbedTest, GeneratedSourceListsEveryPictureInOrder) {
    const auto expected = TestPictureSet();
    const auto entries = kubrix::test::Pictures();
    // ASSERT rather than EXPECT, because the loop indexes both lists by the same i and would run
    // past the shorter one.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_STREQ(entries[i].WindowClass, expected[i].Ref.WindowClass.c_str());
        EXPECT_STREQ(entries[i].Name, expected[i].Ref.Name.c_str());
        EXPECT_EQ(std::vector<std::uint8_t>(entries[i].Bmp, entries[i].Bmp + entries[i].Size),
                  expected[i].Bmp);
        // For a picture without a drawing this is a null pointer with length 0, which gives an
        // empty range and so an empty vector.
        EXPECT_EQ(std::vector<std::int16_t>(entries[i].Drawing,
                                            entries[i].Drawing + entries[i].DrawingSize),
                  expected[i].Drawing);
        // An absent drawing must be a null pointer, not a pointer to some empty array.
        EXPECT_EQ(entries[i].Drawing == nullptr, expected[i].Drawing.empty());
    }
    EXPECT_TRUE(NoPictures().empty());
}

TEST(EmbedTest, IdenticalBytesAreStoredOnce) {
    const auto entries = kubrix::test::Pictures();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            // The sizes are compared first, so std::equal does not read past the end of a shorter
            // array.
            const bool same =
                entries[i].Size == entries[j].Size &&
                std::equal(entries[i].Bmp, entries[i].Bmp + entries[i].Size, entries[j].Bmp);
            // Checks both directions for each pair: equal bytes must share one array, and
            // different bytes must not.
            EXPECT_EQ(entries[i].Bmp == entries[j].Bmp, same) << i << " and " << j;
        }
    }
    EXPECT_EQ(entries[0].Bmp, entries[2].Bmp); // the axis frame of two windows
    EXPECT_EQ(entries[0].Drawing, entries[2].Drawing);
}

// The text must depend on the input alone. Otherwise WriteFileIfChanged would see a difference and
// rewrite the generated file on each run.
TEST(EmbedTest, SameInputSameText) {
    EXPECT_EQ(EmbeddedSource(TestPictureSet(), "a::F", "h.h"),
              EmbeddedSource(TestPictureSet(), "a::F", "h.h"));
}

// One rejected call to EmbeddedSource: its pictures and its function name.
struct TInvalidRow {
    std::string_view Name;
    std::vector<TEmbeddedPicture> Pictures;
    std::string Function;

    // GoogleTest finds this by argument lookup and prints the row's name in failure messages
    // instead of the raw content.
    friend void PrintTo(const TInvalidRow& row, std::ostream* os) { *os << row.Name; }
};

// Each row breaks a single rule and is otherwise valid, so a missing check cannot hide behind
// another. In the last row the repeated pair is not adjacent, so comparing neighbours alone would
// not find it.
std::vector<TInvalidRow> InvalidRows() {
    const std::vector<TEmbeddedPicture> one{Picture("W", "P")};
    return {
        {"empty function name", one, ""},
        {"function name with a digit first", one, "1F"},
        {"function name with a space", one, "a F"},
        {"leading ::", one, "::F"},
        {"trailing ::", one, "a::"},
        {"empty namespace part", one, "a::::F"},
        {"empty window", {Picture("", "P")}, "F"},
        {"empty name", {Picture("W", "")}, "F"},
        {"no bytes", {TEmbeddedPicture{{"W", "P"}, {}, {}}}, "F"},
        {"same window and name twice",
         {Picture("W", "P"), Picture("W", "Q"), Picture("W", "P")},
         "F"},
    };
}

class RejectsInvalidInputTest : public ::testing::TestWithParam<TInvalidRow> {};

TEST_P(RejectsInvalidInputTest, EmbeddedSourceThrows) {
    EXPECT_THROW(EmbeddedSource(GetParam().Pictures, GetParam().Function, "h.h"),
                 std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Rows, RejectsInvalidInputTest, ::testing::ValuesIn(InvalidRows()),
                         TRowName{});

// Names close to Windows' device names are plain names; bytes that a text mode would change (a
// line end, a Ctrl-Z) reach the file as they are.
TEST(EmbedTest, ExportWritesEveryPicture) {
    const TTempFolder dir;
    auto pictures = TestPictureSet();
    pictures.pop_back(); // its names are no file names
    pictures.push_back({{"COM10", "Console"}, {'\n', '\r', '\n', 0x1A, 'x', '\n'}, {}});
    ExportPictures(pictures, dir.Path());
    // The expected layout is one folder per window class, with a file for each picture in it:
    // TKX2GL/Leer.bmp, for example.
    for (const TEmbeddedPicture& picture : pictures) {
        EXPECT_EQ(ReadFile(dir.Path() / picture.Ref.WindowClass / (picture.Ref.Name + ".bmp")),
                  picture.Bmp)
            << ToString(picture.Ref);
    }
}

// One set of pictures that ExportPictures must refuse because of its names.
struct TUnsafeRow {
    std::string_view Name;
    std::vector<TEmbeddedPicture> Pictures;

    friend void PrintTo(const TUnsafeRow& row, std::ostream* os) { *os << row.Name; }
};

// Nothing may land outside the folder, overwrite another picture's file or miss its file on
// Windows.
const TUnsafeRow UnsafeRows[] = {
    {"parent folder", {Picture("W", "../P")}},
    {"window is the parent", {Picture("..", "P")}},
    {"this folder", {Picture(".", "P")}},
    {"sub folder", {Picture("W/V", "P")}},
    {"backslash", {Picture("W", "a\\P")}},
    {"drive colon", {Picture("C:", "P")}},
    {"control character", {Picture("W", "P\n")}},
    {"names equal but for case", {Picture("W", "BL01"), Picture("W", "bl01")}},
    {"windows equal but for case", {Picture("TKX2GL", "P"), Picture("tkx2gl", "P")}},
    {"device name as picture name", {Picture("W", "CON")}},
    {"device name in lower case as window", {Picture("nul", "P")}},
    {"device name with an extension", {Picture("W", "aux.1")}},
    {"numbered serial port", {Picture("W", "Com1")}},
    {"numbered printer port as window", {Picture("LPT9", "P")}},
    {"trailing dot, dropped on Windows", {Picture("W.", "P")}},
    {"trailing space, dropped on Windows", {Picture("W", "P ")}},
};

class ExportRejectsUnsafeNamesTest : public ::testing::TestWithParam<TUnsafeRow> {};

TEST_P(ExportRejectsUnsafeNamesTest, NothingWritten) {
    const TTempFolder parent;
    // The target folder does not exist yet, so an empty parent afterwards proves that the names
    // were checked before even the folder was made.
    const auto dir = parent.Path() / "out";
    EXPECT_THROW(ExportPictures(GetParam().Pictures, dir), std::invalid_argument);
    EXPECT_TRUE(std::filesystem::is_empty(parent.Path()));
}

INSTANTIATE_TEST_SUITE_P(Rows, ExportRejectsUnsafeNamesTest, ::testing::ValuesIn(UnsafeRows),
                         TRowName{});

// Line ends as given: a text mode would rewrite the unchanged file on every run, or change it.
TEST(EmbedTest, WriteFileIfChangedKeepsAnUnchangedFile) {
    // The steps build on each other: write the file, make it look a day old, write the same text,
    // then write a different one.
    const TTempFolder dir;
    const auto path = dir.Path() / "Pictures.cpp";
    WriteFileIfChanged(path, "one\n");
    // Whole seconds: Windows' C runtime sets file times to the second.
    const auto old = std::chrono::floor<std::chrono::seconds>(
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    // The old time makes a rewrite visible. With a fresh time, a second write could fall within
    // the clock's resolution and look like no write at all.
    std::filesystem::last_write_time(path, old);

    WriteFileIfChanged(path, "one\n");
    EXPECT_TRUE(std::filesystem::last_write_time(path) == old);

    // The new text ends in CR LF, so a text mode that turns LF into CR LF would leave a second CR
    // in the bytes read back.
    WriteFileIfChanged(path, "two\r\n");
    EXPECT_EQ(ReadFile(path), (std::vector<std::uint8_t>{'t', 'w', 'o', '\r', '\n'}));
    // The parent folder is not created on demand: a path that cannot be written is an error.
    EXPECT_THROW(WriteFileIfChanged(dir.Path() / "missing" / "x.cpp", "x"), std::runtime_error);
}

} // namespace
