/*
 * Turns short texts into bodies, numbers and line sets for the geometry tests, and turns values
 * back into text for failure messages. A line text is cut by Split at semicolons, then blanks,
 * then commas, and ParseNumber reads the coordinates. RawLines keeps the pieces as written, while
 * LinesFromText passes them through MergeLines, so a test of merging itself has to take its
 * expectation from RawLines.
 */
#pragma once

#include "drawing/geometry/Catalogue.h"
#include "drawing/geometry/LineSet.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// How a failed comparison prints bodies, lines and numbers; GoogleTest finds these in the types'
// namespace.
namespace kubrix::drawing {

inline void PrintTo(const TBody& body, std::ostream* os) {
    *os << "\n" << FormatBody(body);
}

inline void PrintTo(const TLine2& line, std::ostream* os) {
    *os << ToString(line);
}

inline void PrintTo(const TRational& value, std::ostream* os) {
    *os << value.ToString();
}

} // namespace kubrix::drawing

namespace kubrix::drawing::testing {

// Errors from ParseCatalogue pass through to the test; a text with two valid bodies is refused
// here, so a test never silently works on the first one.
inline TBody BodyFromText(const std::string& text) {
    std::istringstream in(text);
    const auto bodies = ParseCatalogue(in, "test.txt");
    if (bodies.size() != 1) {
        throw std::invalid_argument("expected one body");
    }
    return bodies.front();
}

// The parts of `text` between the separators, without empty ones.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last separator find returns npos, which min turns into the end of the text, so
        // the last part is kept and start then passes the size and ends the loop. "a;;b" gives "a"
        // and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            parts.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

inline TRational ParseNumber(const std::string& text) {
    const auto parts = Split(text, '/');
    // "7/3" becomes numerator 7 and denominator 3; a sign belongs to the numerator, as in "-5/2".
    return parts.size() == 1 ? TRational(std::stoll(parts[0]))
                             : TRational(std::stoll(parts[0]), std::stoll(parts[1]));
}

// "V 0,0 1,0; H 1/2,0 1,1" -> pieces as written.
inline std::vector<TLine2> RawLines(const std::string& text) {
    std::vector<TLine2> lines;
    for (const std::string& item : Split(text, ';')) {
        const std::vector<std::string> parts = Split(item, ' ');
        // Split drops empty parts, so the blank after a semicolon does not count towards the
        // three.
        if (parts.size() != 3) {
            throw std::invalid_argument("bad line " + item);
        }
        const auto a = Split(parts[1], ',');
        const auto b = Split(parts[2], ',');
        lines.push_back({{ParseNumber(a[0]), ParseNumber(a[1])},
                         {ParseNumber(b[0]), ParseNumber(b[1])},
                         parts[0] == "H" ? TLineStyle::Hidden : TLineStyle::Visible});
    }
    return lines;
}

// Pieces canonicalised by MergeLines, so that expectations may be written in any order and
// direction.
inline std::vector<TLine2> LinesFromText(const std::string& text) {
    return MergeLines(RawLines(text));
}

inline std::string Describe(const std::vector<TLine2>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += (text.empty() ? "" : "\n  ") + ToString(line);
    }
    return text;
}

} // namespace kubrix::drawing::testing
