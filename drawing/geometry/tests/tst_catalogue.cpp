/*
 * Checks the text form of bodies: what ParseCatalogue reads, what it refuses and with which
 * message, and that FormatBody writes text that reads back equal. Texts are mostly parsed from
 * string streams; one test goes through a real file to check the byte handling. The two tables
 * drive parameterised tests, one for error messages and one for which neighbouring cells count as
 * connected. The last tests check mirroring and single-cell edits, where a body must stay
 * consistent with the cell orientations the parser knows.
 */
#include "drawing/embed/tests/TempFolder.h"
#include "drawing/geometry/Catalogue.h"
#include "drawing/geometry/tests/GeometryTestSupport.h"
#include "engine/rules/tests/CaseName.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>

using namespace kubrix::drawing;
using kubrix::drawing::testing::BodyFromText;
using kubrix::drawing::testing::TTempFolder;
using kubrix::test::TRowName;

namespace {

TEST(CatalogueTest, ReadsCellsWithFrontRowLast) {
    std::istringstream in(R"(# two bodies
body first   # a comment after the name
layer 1
  ## ## ..   # back row
  UF ## ##   # front row
layer 2
  .. FL ..
  .. UB ..
end

body second
layer 1
  ##
end
)");
    const auto bodies = ParseCatalogue(in, "set.txt");
    ASSERT_EQ(bodies.size(), std::size_t(2));
    const TBody& b = bodies[0];
    EXPECT_EQ(b.Name, std::string("first"));
    EXPECT_EQ(b.SizeX, 3);
    EXPECT_EQ(b.SizeY, 2);
    EXPECT_EQ(b.SizeZ, 2);
    // y counts from the front, so the last text row is y = 0 and the row above it is y = 1; z
    // counts layers from the ground. The UF that opens the second row of layer 1 is therefore cell
    // (0, 0, 0).
    EXPECT_EQ(b.At(0, 0, 0), TCell::UF);
    EXPECT_EQ(b.At(1, 0, 0), TCell::Cube);
    EXPECT_EQ(b.At(2, 0, 0), TCell::Cube);
    EXPECT_EQ(b.At(2, 1, 0), TCell::Empty);
    EXPECT_EQ(b.At(1, 1, 1), TCell::FL);
    EXPECT_EQ(b.At(1, 0, 1), TCell::UB);
    EXPECT_EQ(b.At(3, 0, 0), TCell::Empty); // outside the grid
    EXPECT_EQ(bodies[1].Name, std::string("second"));
}

// The body mixes a cube, three wedge kinds and empty cells over two rows and two layers, so a
// swapped axis or row order in either direction would show. It must also be a valid body, since
// reading back applies the parser's checks on ground contact and connection.
TEST(CatalogueTest, FormattedBodyReadsBackEqual) {
    TBody body = MakeBody("k", 3, 2, 2);
    body.Set(0, 0, 0, TCell::Cube);
    body.Set(1, 0, 0, TCell::BR);
    body.Set(0, 1, 0, TCell::DL);
    body.Set(0, 0, 1, TCell::UR);
    EXPECT_EQ(BodyFromText(FormatBody(body)), body);
}

// As an editor on Windows may save it: CR LF line ends, a byte order mark first.
TEST(CatalogueTest, WindowsLineEndsAndByteOrderMark) {
    const std::string text = "# a ramp\nbody r   # named\nlayer 1\n  ## UF\nend\n";
    // The three bytes are the UTF-8 byte order mark. Left in place, they would become part of the
    // first line and stop it from being read as a comment.
    std::string windows = "\xEF\xBB\xBF";
    for (const char c : text) {
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    std::istringstream plain(text);
    std::istringstream fromWindows(windows);
    EXPECT_EQ(ParseCatalogue(fromWindows, "bodies.txt"), ParseCatalogue(plain, "bodies.txt"));

    std::istringstream broken("\xEF\xBB\xBF\r\nbody a\r\nlayer 1\r\n  ## XX\r\nend\r\n");
    try {
        ParseCatalogue(broken, "bodies.txt");
        FAIL() << "no error";
    } catch (const TCatalogueError& e) {
        EXPECT_EQ(std::string(e.what()), "bodies.txt:4: body a: unknown cell code \"XX\"");
    }
}

// Read as bytes on every system: Windows' text mode would end the file at the Ctrl-Z.
TEST(CatalogueTest, FileReadAsBytes) {
    const TTempFolder dir;
    const auto path = dir.Path() / "bodies.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ParseCatalogueFile opens it. Binary mode keeps the CR LF pairs and the Ctrl-Z as
    // written.
    std::ofstream(path, std::ios::binary)
        << "body a\r\nlayer 1\r\n  ##\r\nend\r\n# \x1A\r\nbody b\r\nlayer 1\r\n  ##\r\nend\r\n";
    const auto bodies = ParseCatalogueFile(path);
    ASSERT_EQ(bodies.size(), std::size_t(2));
    EXPECT_EQ(bodies[1].Name, "b");
    EXPECT_THROW(ParseCatalogueFile(dir.Path() / "missing.txt"), TCatalogueError);
}

// Line counts from 1. Body is empty where the message names no body, as when the body line itself
// is malformed. Reason is a part of the message, not the whole of it.
struct TErrorRow {
    std::string_view Name;
    std::string Text;
    int Line;
    std::string Body;
    std::string Reason;

    friend void PrintTo(const TErrorRow& row, std::ostream* os) { *os << row.Name; }
};

// The expected line is where the fault shows: the row itself for a bad cell or row, the layer line
// for a missing or ragged layer, and the "body" line for faults of the whole body, such as no
// cells, no ground contact or loose parts. A missing "end" is reported at the next body line, or
// at the last line of the text.
const TErrorRow ErrorRows[] = {
    {"row outside a body", "\n  ## ##\n", 2, "", "outside a body"},
    {"body without name", "body\nlayer 1\n  ##\nend\n", 1, "", "malformed"},
    {"body with two names", "body a b\n", 1, "", "malformed"},
    {"unknown cell code", "body a\nlayer 1\n  ## UD\nend\n", 3, "a", "unknown cell code \"UD\""},
    {"cells not single-spaced", "body a\nlayer 1\n  ##  ##\nend\n", 3, "a", "single spaces"},
    {"three-character cell", "body a\nlayer 1\n  ### ##\nend\n", 3, "a", "malformed row"},
    {"ragged row", "body a\nlayer 1\n  ## ##\n  ##\nend\n", 4, "a", "ragged row"},
    {"ragged layers", "body a\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  ## ##\nend\n", 5, "a",
     "ragged layers"},
    {"ragged columns between layers", "body a\nlayer 1\n  ## ##\nlayer 2\n  ## ## ##\nend\n", 5,
     "a", "ragged row"},
    {"layer without rows", "body a\nlayer 1\n  ##\nlayer 2\nend\n", 4, "a", "no rows"},
    {"layers out of order", "body a\nlayer 1\n  ##\nlayer 3\n", 4, "a", "layer 3 where layer 2"},
    {"row before a layer", "body a\n  ##\n", 2, "a", "before the first"},
    {"duplicate name", "body a\nlayer 1\n  ##\nend\nbody a\nlayer 1\n  ##\nend\n", 5, "a",
     "duplicate"},
    {"no layers", "body a\nend\n", 1, "a", "no cells"},
    {"only empty cells", "body a\nlayer 1\n  .. ..\nend\n", 1, "a", "no cells"},
    {"floating above the ground", "body a\nlayer 1\n  ..\nlayer 2\n  ##\nend\n", 1, "a", "ground"},
    {"two separate cubes", "body a\nlayer 1\n  ## .. ##\nend\n", 1, "a", "not connected"},
    {"cubes touching along an edge", "body a\nlayer 1\n  ## ..\n  .. ##\nend\n", 1, "a",
     "not connected"},
    {"missing end before the next body", "body a\nlayer 1\n  ##\nbody b\n", 4, "a",
     "missing \"end\""},
    {"missing end at the end of the file", "body a\nlayer 1\n  ##\n", 3, "a", "missing \"end\""},
    {"end with extra words", "body a\nlayer 1\n  ##\nend now\n", 4, "a", "malformed"},
};

class CatalogueErrorTest : public ::testing::TestWithParam<TErrorRow> {};

TEST_P(CatalogueErrorTest, NamesFileLineBodyAndReason) {
    const TErrorRow& row = GetParam();
    std::istringstream in(row.Text);
    const std::string prefix = "bodies.txt:" + std::to_string(row.Line) + ": " +
                               (row.Body.empty() ? std::string() : "body " + row.Body + ": ");
    try {
        ParseCatalogue(in, "bodies.txt");
        FAIL() << "no error";
    } catch (const TCatalogueError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.starts_with(prefix)) << message;
        EXPECT_NE(message.find(row.Reason), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CatalogueErrorTest, ::testing::ValuesIn(ErrorRows), TRowName{});

// Rows holds the text rows of a single layer, back row first, and must end with a line break
// because the test appends "end" directly.
struct TConnectionRow {
    std::string_view Name;
    std::string Rows;
    bool Connected;

    friend void PrintTo(const TConnectionRow& row, std::ostream* os) { *os << row.Name; }
};

// Cells connect only through a shared face area, so a wedge's slope side or a triangle facing
// the other way must not count as a connection.
const TConnectionRow ConnectionRows[] = {
    {"ramp in front of a cube", "  .. ##\n  .. UF\n", true},
    {"cube in front of a ramp's open front", "  .. UF\n  .. ##\n", false},
    {"ramp on a cube's open side", "  ## UL\n", false},
    {"ramp with its full back to a cube", "  ## UR\n", true},
    {"equal triangles side by side", "  UF UF\n", true},
    {"crossing triangles side by side", "  UF DF\n", true},
    {"triangles meeting only in a diagonal", "  UF DB\n", false},
};

class ConnectionTest : public ::testing::TestWithParam<TConnectionRow> {};

TEST_P(ConnectionTest, ThroughFacesOnly) {
    const TConnectionRow& row = GetParam();
    std::istringstream in("body a\nlayer 1\n" + row.Rows + "end\n");
    try {
        ParseCatalogue(in, "f");
        // Reaching this line means the body was accepted, which is right only for a connected one.
        // The handler below also checks the reason, so that a row refused for another defect does
        // not pass as unconnected.
        EXPECT_TRUE(row.Connected);
    } catch (const TCatalogueError& e) {
        EXPECT_FALSE(row.Connected) << e.what();
        EXPECT_NE(std::string(e.what()).find("not connected"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ConnectionTest, ::testing::ValuesIn(ConnectionRows), TRowName{});

TEST(CatalogueTest, MirrorSwapsLeftAndRight) {
    const TBody body = BodyFromText("body m\nlayer 1\n  ## ## FR\nlayer 2\n  UL .. ..\nend\n");
    const TBody mirrored = Mirrored(body);
    // The grid is three cells wide, so x becomes 2 - x: the FR at x = 2 moves to x = 0 and turns
    // into FL, and the UL at x = 0 in layer 2 moves to x = 2 as UR.
    EXPECT_EQ(mirrored.At(0, 0, 0), TCell::FL);
    EXPECT_EQ(mirrored.At(1, 0, 0), TCell::Cube);
    EXPECT_EQ(mirrored.At(2, 0, 0), TCell::Cube);
    EXPECT_EQ(mirrored.At(2, 0, 1), TCell::UR);
    EXPECT_EQ(Mirrored(mirrored), body);
    // Runs through the numeric values of the cell kinds, so a kind added to the enumeration is
    // tested too. Mirroring left and right may change the sign of the normal's x part and nothing
    // else.
    for (int c = 0; c < kCellKinds; ++c) {
        const auto cell = static_cast<TCell>(c);
        const auto normal = SlopeNormal(cell);
        const auto mirroredNormal = SlopeNormal(MirroredCell(cell));
        EXPECT_EQ(mirroredNormal[0], -normal[0]);
        EXPECT_EQ(mirroredNormal[1], normal[1]);
        EXPECT_EQ(mirroredNormal[2], normal[2]);
    }
}

TEST(CatalogueTest, EditsChangeOneCell) {
    const TBody body = BodyFromText("body e\nlayer 1\n  ## ##\nend\n");
    const TBody changed = WithCell(body, 1, 0, 0, TCell::UR);
    EXPECT_EQ(changed.At(1, 0, 0), TCell::UR);
    EXPECT_EQ(changed.At(0, 0, 0), TCell::Cube);
    EXPECT_EQ(body.At(1, 0, 0), TCell::Cube);
    EXPECT_TRUE(BodyDefect(changed).empty());
    // The UL wedge turns its open side to the cube on its left, so the two cells no longer share a
    // face area. UR in the same place has its full side there and stays connected.
    EXPECT_FALSE(BodyDefect(WithCell(body, 1, 0, 0, TCell::UL)).empty());
    // The grid is two cells wide, so x = 2 is just outside. Reading there with At gives Empty, but
    // an edit must fail instead of being lost.
    EXPECT_THROW(WithCell(body, 2, 0, 0, TCell::Cube), std::out_of_range);
}

} // namespace
