#pragma once

#include "drawing/geometry/Body.h"

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kubrix::drawing {

// Message form: "FILE:LINE: body NAME: what is wrong" (without "body NAME: " for lines
// outside any body).
class TCatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text format, one file per program:
//
//   # comment        also after a line's content: from a token starting with one '#' on
//   body NAME        name: any non-space token, unique in the file
//   layer 1          layers from the ground up, numbered 1, 2, ... without gaps
//     ## ## .. UF    one row per y, back row first, front row (y = 0) last;
//     ## ## ## ##    one two-character cell per x, left first, separated by single spaces
//   layer 2
//     ...
//   end
//
// Every layer of a body has the same number of rows and columns. Lines may end in LF or CR LF, and
// the text may begin with a UTF-8 byte order mark. Bodies come back in file order and each
// satisfies BodyDefect(body).empty().
std::vector<TBody> ParseCatalogue(std::istream& in, const std::string& fileName);
std::vector<TBody> ParseCatalogueFile(const std::filesystem::path& path);

// The body in catalogue text, back row first; ParseCatalogue reads it back to an equal body.
std::string FormatBody(const TBody& body);

} // namespace kubrix::drawing
