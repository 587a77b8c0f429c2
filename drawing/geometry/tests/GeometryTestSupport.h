#pragma once

#include "drawing/geometry/Catalogue.h"
#include "drawing/geometry/LineSet.h"

#include <QString>
#include <QStringList>
#include <sstream>
#include <stdexcept>

namespace kubrix::drawing::testing {

inline TBody BodyFromText(const std::string& text) {
    std::istringstream in(text);
    const auto bodies = ParseCatalogue(in, "test.txt");
    if (bodies.size() != 1) {
        throw std::invalid_argument("expected one body");
    }
    return bodies.front();
}

inline TRational ParseNumber(const QString& text) {
    const auto parts = text.split('/');
    return parts.size() == 1 ? TRational(parts[0].toLongLong())
                             : TRational(parts[0].toLongLong(), parts[1].toLongLong());
}

// "V 0,0 1,0; H 1/2,0 1,1" -> pieces as written.
inline std::vector<TLine2> RawLines(const QString& text) {
    std::vector<TLine2> lines;
    for (const QString& item : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = item.trimmed().split(' ', Qt::SkipEmptyParts);
        if (parts.size() != 3) {
            throw std::invalid_argument("bad line " + item.toStdString());
        }
        const QStringList a = parts[1].split(',');
        const QStringList b = parts[2].split(',');
        lines.push_back({{ParseNumber(a[0]), ParseNumber(a[1])},
                         {ParseNumber(b[0]), ParseNumber(b[1])},
                         parts[0] == "H" ? TLineStyle::Hidden : TLineStyle::Visible});
    }
    return lines;
}

// Pieces canonicalised by MergeLines, so that expectations may be written in any order and
// direction.
inline std::vector<TLine2> LinesFromText(const QString& text) {
    return MergeLines(RawLines(text));
}

inline QString Describe(const std::vector<TLine2>& lines) {
    QStringList items;
    for (const auto& line : lines) {
        items << QString::fromStdString(ToString(line));
    }
    return items.join("\n  ");
}

} // namespace kubrix::drawing::testing
