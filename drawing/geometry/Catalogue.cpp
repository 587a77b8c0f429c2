/*
 * Reads and writes the catalogue text. TParser takes the input line by line, strips comments, and
 * collects the rows of the open body as written. At "end" it turns them into a TBody, flipping the
 * row order, and has BodyDefect check the result. The first error throws TCatalogueError with file
 * and line, so a caller gets either the whole catalogue or nothing. FormatBody writes the same
 * layout back.
 */
#include "drawing/geometry/Catalogue.h"

#include <fstream>
#include <set>
#include <sstream>

namespace kubrix::drawing {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on literal + std::string at -O3.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

// Splits at blanks, tabs and CR. The tokens are views into `text`, which must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos) {
            return tokens;
        }
        // The last token has no separator after it; min turns npos into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t\r", pos), text.size());
        tokens.push_back(text.substr(pos, end - pos));
        pos = end;
    }
}

// A comment starts at the first token beginning with one '#'; tokens beginning with "##" are
// cells (or malformed cells), never comments.
std::string_view WithoutComment(std::string_view line) {
    // In "## .. # note" the third token is a lone '#', so the line is cut there and the trailing
    // blank trimmed, leaving "## ..".
    for (std::string_view token : Tokens(line)) {
        if (token.front() == '#' && (token.size() == 1 || token[1] != '#')) {
            line = line.substr(0, static_cast<std::size_t>(token.data() - line.data()));
            break;
        }
    }
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// A body between its "body" and "end" lines, with rows in file order. The line numbers let an
// error found later point back to where the body or layer began.
struct TPendingBody {
    std::string Name;
    int Line = 0;
    std::vector<std::vector<std::vector<TCell>>> Layers; // layer, row (back first), x
    std::vector<int> LayerLines;
};

// State machine over the lines: body_ is set exactly while a body is open, and decides which
// keywords are accepted. One object parses one stream once, since Run moves the finished bodies
// out.
class TParser {
public:
    TParser(std::istream& in, std::string fileName) : in_(in), fileName_(std::move(fileName)) {}

    std::vector<TBody> Run() {
        std::string text;
        while (std::getline(in_, text)) {
            ++line_;
            // Editors on Windows may begin a UTF-8 file with a byte order mark.
            constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
            if (line_ == 1 && text.starts_with(kByteOrderMark)) {
                text.erase(0, kByteOrderMark.size());
            }
            ParseLine(WithoutComment(text));
        }
        if (body_) {
            Fail("missing \"end\" at the end of the file");
        }
        return std::move(bodies_);
    }

private:
    [[noreturn]] void Fail(const std::string& what, int line = 0) const {
        std::string where = fileName_ + ":" + std::to_string(line ? line : line_) + ": ";
        if (body_) {
            where += "body " + body_->Name + ": ";
        }
        throw TCatalogueError(where + what);
    }

    void ParseLine(std::string_view content) {
        if (content.empty()) {
            return;
        }
        const auto tokens = Tokens(content);
        const std::string_view keyword = tokens.front();
        // Tested before the check for an open body, so that a forgotten "end" gets its own message
        // in StartBody. The branches after that check can rely on body_ being set.
        if (keyword == "body") {
            StartBody(tokens);
        } else if (!body_) {
            Fail(Quoted(content) + " outside a body (expected \"body NAME\")");
        } else if (keyword == "layer") {
            StartLayer(tokens);
        } else if (keyword == "end") {
            if (tokens.size() != 1) {
                Fail("malformed line " + Quoted(content));
            }
            EndBody();
        } else {
            AddRow(content, tokens);
        }
    }

    void StartBody(const std::vector<std::string_view>& tokens) {
        if (body_) {
            Fail("missing \"end\" before the next \"body\"");
        }
        if (tokens.size() != 2) {
            Fail("malformed body line (expected \"body NAME\")");
        }
        // Set before the duplicate check, so that the message names the body. names_ keeps the
        // names of finished bodies too, which makes them unique across the file.
        body_ = TPendingBody{std::string(tokens[1]), line_, {}, {}};
        if (!names_.insert(body_->Name).second) {
            Fail("duplicate body name");
        }
    }

    void StartLayer(const std::vector<std::string_view>& tokens) {
        const std::string expected = std::to_string(body_->Layers.size() + 1);
        if (tokens.size() != 2) {
            Fail("malformed layer line (expected \"layer " + expected + "\")");
        }
        // Compared as text, so "01" is not accepted for layer 1.
        if (tokens[1] != expected) {
            Fail("layer " + std::string(tokens[1]) + " where layer " + expected + " was expected");
        }
        // The previous layer is complete only now, and must be checked before a new one takes its
        // place at the back.
        CheckLastLayer();
        body_->Layers.emplace_back();
        body_->LayerLines.push_back(line_);
    }

    void AddRow(std::string_view content, const std::vector<std::string_view>& tokens) {
        if (body_->Layers.empty()) {
            Fail("row before the first layer line");
        }
        std::vector<TCell> row;
        for (std::string_view token : tokens) {
            if (token.size() != 2) {
                Fail("malformed row " + Quoted(content) +
                     " (cells are two characters separated by single spaces)");
            }
            const auto cell = CellFromCode(token);
            if (!cell) {
                Fail("unknown cell code " + Quoted(token));
            }
            row.push_back(*cell);
        }
        // With each token two characters long, n cells and n - 1 single separators take 3n - 1
        // characters: "## .. UF" has 8. A longer line has extra white space somewhere.
        if (content.size() != 3 * tokens.size() - 1) {
            Fail("malformed row " + Quoted(content) + " (cells are separated by single spaces)");
        }
        // The very first row of the body sets the width for all its layers. While layer 1 is still
        // empty, the row is measured against itself.
        const auto& first = body_->Layers.front();
        const std::size_t columns = first.empty() ? row.size() : first.front().size();
        if (row.size() != columns) {
            Fail("ragged row: " + std::to_string(row.size()) + " cells where the body has " +
                 std::to_string(columns));
        }
        body_->Layers.back().push_back(std::move(row));
    }

    // Runs when the next layer or "end" closes a layer. The error is placed at the layer's own
    // line, not the current one. Layer 1 sets the row count that later layers must match.
    void CheckLastLayer() const {
        if (body_->Layers.empty()) {
            return;
        }
        const std::size_t rows = body_->Layers.back().size();
        const int line = body_->LayerLines.back();
        if (rows == 0) {
            Fail("layer " + std::to_string(body_->Layers.size()) + " has no rows", line);
        }
        const std::size_t expected = body_->Layers.front().size();
        if (rows != expected) {
            Fail("ragged layers: layer " + std::to_string(body_->Layers.size()) + " has " +
                     std::to_string(rows) + " rows, layer 1 has " + std::to_string(expected),
                 line);
        }
    }

    void EndBody() {
        CheckLastLayer();
        const auto& layers = body_->Layers;
        const int sizeZ = static_cast<int>(layers.size());
        // A body without layers becomes a 0 x 0 x 0 grid, which BodyDefect then reports as having
        // no cells. With layers, CheckLastLayer has made sure that each has a row, so front() is
        // valid below.
        const int sizeY = layers.empty() ? 0 : static_cast<int>(layers.front().size());
        const int sizeX = sizeY == 0 ? 0 : static_cast<int>(layers.front().front().size());
        TBody body = MakeBody(body_->Name, sizeX, sizeY, sizeZ);
        for (int z = 0; z < sizeZ; ++z) {
            for (int row = 0; row < sizeY; ++row) {
                for (int x = 0; x < sizeX; ++x) {
                    // The text has the back row first, but y = 0 is the front: of three rows, row
                    // 0 goes to y = 2 and row 2 to y = 0.
                    body.Set(x, sizeY - 1 - row, z,
                             layers[static_cast<std::size_t>(z)][static_cast<std::size_t>(row)]
                                   [static_cast<std::size_t>(x)]);
                }
            }
        }
        const std::string defect = BodyDefect(body);
        if (!defect.empty()) {
            // The defect concerns the body as a whole, so it is reported at the "body" line.
            Fail(defect, body_->Line);
        }
        bodies_.push_back(std::move(body));
        // Closes the body: the next "body" line is accepted again, and later messages no longer
        // carry this name.
        body_.reset();
    }

    std::istream& in_;
    std::string fileName_;
    int line_ = 0;
    std::optional<TPendingBody> body_;
    std::set<std::string> names_;
    std::vector<TBody> bodies_;
};

} // namespace

std::vector<TBody> ParseCatalogue(std::istream& in, const std::string& fileName) {
    return TParser(in, fileName).Run();
}

std::vector<TBody> ParseCatalogueFile(const std::filesystem::path& path) {
    // Binary, so that every system reads the same bytes: a CR before LF is white space to the
    // parser, and Windows' text mode would end the file at a Ctrl-Z.
    std::ifstream in(path, std::ios::binary);
    // Messages carry the path as UTF-8 on every system; the bytes are copied because u8string
    // returns a different string type.
    const std::u8string utf8 = path.u8string();
    const std::string name(utf8.begin(), utf8.end());
    if (!in) {
        throw TCatalogueError(name + ": cannot open the catalogue");
    }
    return ParseCatalogue(in, name);
}

std::string FormatBody(const TBody& body) {
    std::ostringstream out;
    out << "body " << body.Name << "\n";
    for (int z = 0; z < body.SizeZ; ++z) {
        out << "layer " << z + 1 << "\n";
        // Rows go out from the back to the front, the reverse of the flip in EndBody. Each line
        // gets one blank and each cell another before it, giving "  ## UF"; the parser trims the
        // indent before it checks the spacing.
        for (int y = body.SizeY - 1; y >= 0; --y) {
            out << " ";
            for (int x = 0; x < body.SizeX; ++x) {
                out << " " << CellCode(body.At(x, y, z));
            }
            out << "\n";
        }
    }
    out << "end\n";
    return out.str();
}

} // namespace kubrix::drawing
