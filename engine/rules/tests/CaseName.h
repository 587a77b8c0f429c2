#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace kubrix::test {

// A GoogleTest case name (letters, digits, underscores) from the name of a table row, which
// names the fault the row once caught: letters and digits stay, a minus sign before a number
// becomes "minus", every other run of characters one underscore ("strip -1" is strip_minus_1).
inline std::string CaseName(std::string_view row) {
    const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    bool gap = false;
    for (size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        const bool minus =
            c == '-' && i + 1 < row.size() && digit(row[i + 1]) && (i == 0 || !alnum(row[i - 1]));
        if (!alnum(c) && !minus) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += '_';
        }
        gap = minus;
        name += minus ? std::string("minus") : std::string(1, c);
    }
    return name;
}

// Names the cases of INSTANTIATE_TEST_SUITE_P after the Name of their rows.
struct TRowName {
    template <class TParamInfo> std::string operator()(const TParamInfo& info) const {
        return CaseName(info.param.Name);
    }
};

} // namespace kubrix::test
