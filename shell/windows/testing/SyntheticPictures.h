#pragma once

#include "shell/pictures/PictureCatalog.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <deque>
#include <span>
#include <vector>

namespace kubrix::test {

// A small picture catalogue made up for a test: every view picture shows its own name, so a
// test can tell which picture a control shows.
class TSyntheticPictures {
public:
    // A 1-bit picture with a border and the name written in it.
    void AddView(const QString& windowClass, const QString& name, QSize size);
    // A 32 x 16 arrow glyph: enabled cell blue, disabled cell grey, olive around both.
    void AddGlyph(const QString& windowClass, const QString& name);
    // An 8-bit start picture: a white background around a coloured disc.
    void AddStartPicture(QSize size);

    std::span<const TPictureEntry> Entries() const { return entries_; }

    static inline const QColor kOlive{128, 128, 0};
    static inline const QColor kEnabledArrow{0, 0, 255};
    static inline const QColor kDisabledArrow{128, 128, 128};

private:
    void Add(const QString& windowClass, const QString& name, const QImage& image);

    std::deque<QByteArray> storage_; // stable addresses for the entries' pointers
    std::vector<TPictureEntry> entries_;
};

} // namespace kubrix::test
