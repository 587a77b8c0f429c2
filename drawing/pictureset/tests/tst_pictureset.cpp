/*
 * Tests the rules of a picture set and the command-line tool that applies them. SoundSet builds a
 * small set that breaks no rule; the broken rows each add one fault to a fresh copy and expect
 * exactly one failure, so a sound starting set is what makes those tests meaningful. The tool
 * tests write a catalogue into a temporary folder, run RunPictureSetTool with BarsProgram and look
 * at the exit status, the two streams and the files left behind. Status 0 means success, 1 a bad
 * catalogue or set, 2 a bad command line.
 */
#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/embed/tests/TempFolder.h"
#include "drawing/geometry/Catalogue.h"
#include "drawing/pictureset/PictureSet.h"
#include "drawing/pictureset/PictureSetTool.h"
#include "drawing/pictureset/SetRules.h"
#include "drawing/pictureset/ViewPictures.h"
#include "engine/rules/tests/CaseName.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>

using namespace kubrix::drawing;
using kubrix::TViewKind;

using kubrix::drawing::testing::TTempFolder;
using kubrix::test::TRowName;

using TBreaker = std::function<void(TPictureSet&)>;

namespace {

// Pixels per cell edge. Neighbouring cells share an outline, so a bar of n cubes is 4n + 1 pixels
// wide and 5 high: 9x5 for two cubes, 13x5 for three. The tests also use it as the least
// difference within a strip.
constexpr int kUnit = 4;

// A bar of `length` cubes along x, one cell deep and high.
TBody Bar(const std::string& name, int length) {
    TBody body = MakeBody(name, length, 1, 1);
    for (int x = 0; x < length; ++x) {
        body.Set(x, 0, 0, TCell::Cube);
    }
    return body;
}

// Two cubes side by side, the right one a ramp: its Aufriss differs from a bar's by one line.
TBody BarWithRamp(const std::string& name) {
    TBody body = Bar(name, 2);
    // Replaces the cube that Bar has already set in this cell.
    body.Set(1, 0, 0, TCell::UR);
    return body;
}

// The size must be that of the drawing or one pixel more either way, or FittedView throws
// TViewError: a two-cube bar takes 9x5 up to 10x6.
TBitmap Aufriss(const TBody& body, int width, int height) {
    return FittedView(body, {TViewKind::vkAufriss, kUnit, 0, 0, width, height, 0, 0});
}

// Pictures that share a strip name are compared with one another; an empty strip keeps a picture
// out of that comparison. The default puts the candidates together in one strip.
TPictureSlot Slot(const std::string& name, int width, int height,
                  const std::string& strip = "W A") {
    return {{"W", name}, TPictureFormat::Mono, width, height, strip};
}

// A sound little set: three candidates of one strip and a sheet composed of two of them.
TPictureSet SoundSet() {
    TPictureSet set;
    set.Add(Slot("A1", 9, 5), Aufriss(Bar("a", 2), 9, 5));
    // One row more than the 13x5 drawing, so the margin that FittedView allows is part of the
    // sound set.
    set.Add(Slot("A2", 13, 6), Aufriss(Bar("b", 3), 13, 6));
    // Same size as A1, so the two differ by the ramp's line alone and must still pass the least
    // difference.
    set.Add(Slot("A3", 9, 5), Aufriss(BarWithRamp("c"), 9, 5));
    set.Add(Slot("Leer", 30, 12, ""), TBitmap(30, 12));
    TBitmap sheet(30, 12);
    // The parts cover x 1 to 9, y 1 to 5 and x 12 to 24, y 5 to 10, so they stay apart and inside
    // the 30x12 sheet.
    sheet.Overlay(Aufriss(Bar("a", 2), 9, 5), 1, 1);
    sheet.Overlay(Aufriss(Bar("b", 3), 13, 6), 12, 5);
    set.Add(Slot("Given", 30, 12, ""), sheet);
    // The positions must match the two overlays above, as the rule rebuilds the sheet from Leer
    // and the parts and compares it with Given.
    set.RequireComposition(
        {{"W", "Given"}, {"W", "Leer"}, {{{"W", "A1"}, 1, 1}, {{"W", "A2"}, 12, 5}}});
    return set;
}

// Ends each failure with a line break, so the number of line breaks is the number of failures;
// BrokenSetTest counts on that.
std::string Joined(const std::vector<TSetFailure>& failures) {
    std::string text;
    for (const TSetFailure& failure : failures) {
        text += ToString(failure) + "\n";
    }
    return text;
}

// Binary mode keeps the line ends as given, which the CR LF catalogue needs. The temporary stream
// closes at the end of the statement, so the file is complete before the tool reads it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The UTF-8 spelling of a path, as the tool's arguments give it.
std::string Utf8(const std::filesystem::path& path) {
    // u8string yields char8_t, which does not convert to std::string, so the bytes are copied one
    // by one.
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Body b has three cubes and needs 13x5 pixels, too many for the 9x5 pictures of BarsProgram.
const char* const kTwoBars = "body a\nlayer 1\n  ## ##\nend\n"
                             "body b\nlayer 1\n  ## ## ##\nend\n";

// The tool's program for the tests: one strip with the Aufriss of every catalogue body, each
// in a picture sized for a two-cell bar.
TPictureSetProgram BarsProgram() {
    return {"test::Pictures", "test/Pictures.h", TSetRules{kUnit},
            [](const std::vector<TBody>& bodies) {
                TPictureSet set;
                for (const TBody& body : bodies) {
                    // AddDrawn takes the drawing as a callback, so a TViewError from Aufriss
                    // becomes a failure of the set, with the picture's name, instead of leaving
                    // this function.
                    set.AddDrawn(Slot(body.Name, 9, 5), [&] { return Aufriss(body, 9, 5); });
                }
                return set;
            }};
}

TEST(PictureSetTest, SoundSetHoldsEveryRule) {
    const std::vector<TSetFailure> failures = CheckPictureSet(SoundSet(), TSetRules{kUnit});
    EXPECT_TRUE(failures.empty()) << Joined(failures);
}

// One fault and the text its failure must contain. BreakSet changes a set that is sound until
// then, so it must break a single rule and no other by accident.
struct TBrokenRow {
    std::string_view Name;
    TBreaker BreakSet;
    std::string Expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const TBrokenRow& row, std::ostream* os) { *os << row.Name; }
};

// When two candidates clash, the failure names the one added later and refers back to the earlier
// one, hence W/A4 against W/A1.
const TBrokenRow BrokenRows[] = {
    {"two identical candidates",
     [](TPictureSet& set) { set.Add(Slot("A4", 9, 5), Aufriss(Bar("d", 2), 9, 5)); },
     "W/A4: strip W A: identical to W/A1"},
    {"candidates a few pixels apart",
     [](TPictureSet& set) {
         TBitmap almost = Aufriss(Bar("d", 2), 9, 5);
         // A line of one pixel inside the first cube, where the bar is white. Being drawn as a
         // line it counts as a shape, so the strip rule alone breaks; SetBlack would break the
         // shapes rule as well.
         almost.DrawLine({2, 2}, {2, 2}, TLineStyle::Visible);
         set.Add(Slot("A4", 9, 5), almost);
     },
     "W/A4: strip W A: differs from W/A1 in only 1 pixels (fewer than 4)"},
    {"a pixel that is of no line",
     [](TPictureSet& set) {
         // This drawing equals A3 but for one pixel. The empty strip name below keeps the strip
         // rule from adding a second failure.
         TBitmap stray = Aufriss(BarWithRamp("d"), 9, 5);
         stray.SetBlack(2, 2);
         set.Add(Slot("A4", 9, 5, ""), stray);
     },
     "W/A4: shapes: has pixels that are not of its lines and shapes"},
    {"a start picture's pixel of no shape",
     [](TPictureSet& set) {
         TIndexedImage start(9, 5, CubeIndex(5, 5, 5));
         start.Draw(Polygon({{1, 1}, {7, 1}, {7, 3}}, CubeIndex(5, 0, 0)));
         // The triangle reaches row 3 only at its right corner, so this pixel lies outside it. The
         // bottom-left pixel (0, 4) stays white, which leaves the format rule unbroken.
         start.Set(1, 3, CubeIndex(0, 0, 0));
         set.Add({{"W", "imgStart"}, TPictureFormat::Start, 9, 5, ""}, start);
     },
     "W/imgStart: shapes: has pixels that are not of its lines and shapes"},
    {"wrong size", [](TPictureSet& set) { set.Add(Slot("A4", 9, 5), TBitmap(10, 5)); },
     "W/A4: size: is 10x5, must be 9x5"},
    {"body larger than its picture",
     [](TPictureSet& set) {
         // Three cubes need 13 pixels where the slot has 9. The callback throws inside AddDrawn,
         // and the failure carries the message of FittedView.
         set.AddDrawn(Slot("A4", 9, 5), [] { return Aufriss(Bar("long", 3), 9, 5); });
     },
     "W/A4: body extents: body long: drawing of 13x5 pixels is larger than the picture 9x5"},
    {"body not spanning its picture",
     [](TPictureSet& set) {
         // Leaves four spare columns where one is allowed.
         set.AddDrawn(Slot("A4", 13, 5), [] { return Aufriss(Bar("short", 2), 13, 5); });
     },
     "W/A4: body extents: body short: drawing of 9x5 pixels does not fill the picture 13x5"},
    {"indexed picture where 1-bit is required",
     [](TPictureSet& set) { set.Add(Slot("A4", 9, 5, ""), TIndexedImage(9, 5, 215)); },
     "W/A4: format: must be 1-bit black and white: 8 bits per pixel"},
    {"glyph without its transparent key",
     [](TPictureSet& set) {
         // A plain blue picture has the right size and depth, so just the colour of its
         // bottom-left pixel is wrong.
         set.Add({{"W", "btnLinks"}, TPictureFormat::Glyph, 32, 16, ""},
                 TIndexedImage(32, 16, static_cast<std::uint8_t>(TStandardColour::Blue)));
     },
     "W/btnLinks: format: must be 4-bit glyph: bottom-left pixel (the transparent key) is not "
     "olive"},
    {"composed picture off by one part",
     [](TPictureSet& set) {
         // Added beside the sound composition of the same sheet, which still holds. The bar of A2
         // is missing from this one, so its pixels differ; the expected text stops before their
         // number.
         set.RequireComposition({{"W", "Given"}, {"W", "Leer"}, {{{"W", "A1"}, 1, 1}}});
     },
     "W/Given: composition: differs from W/Leer + W/A1 at (1, 1) in"},
    {"part outside the sheet",
     [](TPictureSet& set) {
         // A2 is 13 pixels wide: from x = 20 it would end at 33 on a sheet of 30. Just the overrun
         // is expected, without a second failure for differing pixels.
         set.RequireComposition({{"W", "Given"}, {"W", "Leer"}, {{{"W", "A2"}, 20, 5}}});
     },
     "W/Given: composition: W/A2 at (20, 5) reaches outside W/Leer"},
    {"name given twice",
     [](TPictureSet& set) { set.Add(Slot("A1", 9, 5), Aufriss(BarWithRamp("e"), 9, 5)); },
     "W/A1: name: given twice"},
};

class BrokenSetTest : public ::testing::TestWithParam<TBrokenRow> {};

TEST_P(BrokenSetTest, NamesPictureAndRule) {
    // Built anew for each row, so the faults cannot add up.
    TPictureSet set = SoundSet();
    GetParam().BreakSet(set);
    const std::string failures = Joined(CheckPictureSet(set, TSetRules{kUnit}));
    EXPECT_NE(failures.find(GetParam().Expected), std::string::npos) << failures;
    // Exactly one failure: a single fault must not set off further rules.
    EXPECT_EQ(std::count(failures.begin(), failures.end(), '\n'), 1) << failures;
}

INSTANTIATE_TEST_SUITE_P(Rows, BrokenSetTest, ::testing::ValuesIn(BrokenRows), TRowName{});

TEST(PictureSetTest, DifferentPixelsCountsBeyondTheSmallerPicture) {
    TBitmap small(2, 2);
    small.SetBlack(0, 0);
    TBitmap large(3, 2);
    large.SetBlack(0, 0);
    large.SetBlack(2, 1);
    // Both have (0, 0) black, which cancels out. (2, 1) lies outside the small picture and counts
    // as white there, so it is the one difference, whichever picture comes first.
    EXPECT_EQ(DifferentPixels(small, large), 1);
    EXPECT_EQ(DifferentPixels(large, small), 1);
    // Here (0, 0) is the difference; the extra column is white on both sides and adds nothing.
    EXPECT_EQ(DifferentPixels(small, TBitmap(3, 2)), 1);
}

TEST(PictureSetToolTest, WritesSourceAndExportForSoundSet) {
    const TTempFolder dir;
    const auto catalogue = dir.Path() / "bodies.txt";
    // Body c ends in a ramp, so the two candidates have the same 9x5 size but differ enough for
    // their strip.
    WriteText(catalogue, "body a\nlayer 1\n  ## ##\nend\nbody c\nlayer 1\n  ## UR\nend\n");
    const auto source = dir.Path() / "out.cpp";
    const auto exported = dir.Path() / "export";
    const std::vector<std::string> args{"--catalogue", Utf8(catalogue), "--check",     "--source",
                                        Utf8(source),  "--export",      Utf8(exported)};
    std::ostringstream out, err;
    const int status = RunPictureSetTool(args, BarsProgram(), out, err);
    // Stops the test here on failure, with the tool's own messages, before files are read that may
    // not exist.
    ASSERT_TRUE(status == 0 && err.str().empty()) << err.str();
    std::ifstream generated(source);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(generated)),
                           std::istreambuf_iterator<char>());
    EXPECT_TRUE(text.find("test") != std::string::npos &&
                text.find("Pictures()") != std::string::npos);
    // The size of a 1-bit BMP follows from its dimensions, so a blank 9x5 picture gives the
    // expected length without drawing the bar again.
    EXPECT_EQ(std::filesystem::file_size(exported / "W" / "a.bmp"),
              WriteBmp1(TBitmap(9, 5)).size());
    EXPECT_TRUE(std::filesystem::exists(exported / "W" / "c.bmp"));
}

// The arguments are UTF-8; on Windows a narrow path would be read in another code page and name
// other folders. The catalogue's lines end in CR LF, as a Windows checkout may leave them.
TEST(PictureSetToolTest, FileNamesBeyondAscii) {
    const TTempFolder dir;
    const std::filesystem::path folder = dir.Path() / u8"Körper für Jürgen";
    // The export folder inside this one is not created here, so the tool has to make it.
    std::filesystem::create_directory(folder);
    WriteText(folder / u8"Würfel.txt", "body a\r\nlayer 1\r\n  ## ##\r\nend\r\n");
    const std::vector<std::string> args{"--catalogue", Utf8(folder / u8"Würfel.txt"), "--export",
                                        Utf8(folder / u8"Bilder für Jürgen")};
    std::ostringstream out, err;
    ASSERT_EQ(RunPictureSetTool(args, BarsProgram(), out, err), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(folder / u8"Bilder für Jürgen" / "W" / "a.bmp"));
    // The tool reports the export path in UTF-8, byte for byte as it was passed in.
    EXPECT_NE(out.str().find(Utf8(folder / u8"Bilder für Jürgen")), std::string::npos) << out.str();
}

struct TToolFailureRow {
    std::string_view Name;
    std::string Catalogue;
    std::string Expected;

    friend void PrintTo(const TToolFailureRow& row, std::ostream* os) { *os << row.Name; }
};

// In the first row the unknown cell stands on the seventh line, after four lines for body a and
// two of body b, hence the 7 in the expected text. The other two catalogues can be read and fail
// on the set drawn from them.
const TToolFailureRow ToolFailureRows[] = {
    {"catalogue error passes through",
     "body a\nlayer 1\n  ## ##\nend\nbody b\nlayer 1\n  ## XX\nend\n", "bodies.txt:7: body b: "},
    {"body larger than its picture", kTwoBars, "W/b: body extents: body b: drawing of 13x5 pixels"},
    {"identical candidates", "body a\nlayer 1\n  ## ##\nend\nbody b\nlayer 1\n  ## ##\nend\n",
     "W/b: strip W A: identical to W/a"},
};

class ToolFailureTest : public ::testing::TestWithParam<TToolFailureRow> {};

TEST_P(ToolFailureTest, FailsWithoutSourceForBrokenSet) {
    const TTempFolder dir;
    WriteText(dir.Path() / "bodies.txt", GetParam().Catalogue);
    const auto source = dir.Path() / "out.cpp";
    const std::vector<std::string> args{"--catalogue", Utf8(dir.Path() / "bodies.txt"), "--source",
                                        Utf8(source)};
    std::ostringstream out, err;
    EXPECT_EQ(RunPictureSetTool(args, BarsProgram(), out, err), 1);
    EXPECT_NE(err.str().find(GetParam().Expected), std::string::npos) << err.str();
    // A failed run must leave no source behind, though --source asked for one.
    EXPECT_FALSE(std::filesystem::exists(source));
}

INSTANTIATE_TEST_SUITE_P(Rows, ToolFailureTest, ::testing::ValuesIn(ToolFailureRows), TRowName{});

struct TCommandLineRow {
    std::string_view Name;
    std::vector<std::string> Args;

    friend void PrintTo(const TCommandLineRow& row, std::ostream* os) { *os << row.Name; }
};

// The catalogue x is not created by these tests: the refusal has to come from the arguments,
// before a missing file matters.
const TCommandLineRow CommandLineRows[] = {
    {"no catalogue", {"--check"}},
    {"option without value", {"--catalogue", "x", "--source"}},
    {"unknown option", {"--catalogue", "x", "--verbose"}},
};

class CommandLineTest : public ::testing::TestWithParam<TCommandLineRow> {};

TEST_P(CommandLineTest, ToolRejectsIncompleteCommandLine) {
    std::ostringstream out, err;
    // Status 2 together with the usage text sets a wrong call apart from status 1 for a broken
    // set.
    EXPECT_EQ(RunPictureSetTool(GetParam().Args, BarsProgram(), out, err), 2);
    EXPECT_NE(err.str().find("usage:"), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineTest, ::testing::ValuesIn(CommandLineRows), TRowName{});

} // namespace
