#pragma once

#include "shell/description/ProgramDescription.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kubrix {

// One picture as the build embeds it: the BMP file's bytes under a window class and name, and
// the drawing it is made of (kubrix::drawing::EncodeDrawing), none for a picture scaled as
// it is. Identical pictures share their arrays.
struct TPictureEntry {
    const char* WindowClass;
    const char* Name;
    const unsigned char* Bmp;
    std::size_t Size;
    const std::int16_t* Drawing = nullptr;
    std::size_t DrawingSize = 0;
};

// Every picture of one program. A picture is decoded when it is first asked for: a program
// shows few of its pictures soon after start.
class TPictureCatalog {
public:
    // The entries' bytes must outlive the catalogue. Throws std::invalid_argument for an entry
    // that is no BMP file (its header is not that of one of its size) or a window class and
    // name listed twice.
    explicit TPictureCatalog(std::span<const TPictureEntry> entries);

    // The picture named exactly so (case-sensitive), or nullptr. Throws std::runtime_error for
    // an embedded picture that cannot be decoded.
    const QImage* Find(const TPictureRef& ref) const;

    // The picture as a pixmap, made at its first use and kept (a null pixmap when there is no
    // such picture): making the pixmaps of all windows at start would slow start-up down.
    QPixmap Pixmap(const TPictureRef& ref) const;

private:
    QHash<QString, TPictureEntry> entries_; // key: window class, NUL, name
    // Decoded once per byte array: identical pictures share one.
    mutable QHash<const unsigned char*, QImage> images_;
    mutable QHash<QString, QPixmap> pixmaps_;
};

} // namespace kubrix
