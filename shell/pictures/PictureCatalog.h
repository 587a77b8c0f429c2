#pragma once

#include "shell/description/ProgramDescription.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstddef>
#include <span>

namespace kubrix {

// One picture as the build embeds it: the BMP file's bytes under a window class and name.
// Identical pictures share one byte array.
struct TPictureEntry {
    const char* WindowClass;
    const char* Name;
    const unsigned char* Bmp;
    std::size_t Size;
};

// Every picture of one program, decoded once at start and read-only afterwards.
class TPictureCatalog {
public:
    // Throws std::invalid_argument for an entry that is no readable BMP or a window class and
    // name listed twice.
    explicit TPictureCatalog(std::span<const TPictureEntry> entries);

    // The picture named exactly so (case-sensitive), or nullptr.
    const QImage* Find(const TPictureRef& ref) const;

    // The picture as a pixmap, made at its first use and kept (a null pixmap when there is no
    // such picture): making the pixmaps of all windows at start would slow start-up down.
    QPixmap Pixmap(const TPictureRef& ref) const;

private:
    QHash<QString, QImage> pictures_; // key: window class, NUL, name
    mutable QHash<QString, QPixmap> pixmaps_;
};

} // namespace kubrix
