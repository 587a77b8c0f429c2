#pragma once

#include <QHash>
#include <QImage>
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

    // The picture named exactly `name` (case-sensitive) in `windowClass`, or nullptr.
    const QImage* Find(const QString& windowClass, const QString& name) const;

private:
    QHash<QString, QImage> pictures_; // key: windowClass, NUL, name
};

} // namespace kubrix
