#include "shell/pictures/PictureCatalog.h"

#include <stdexcept>
#include <string>

namespace kubrix {

namespace {

// NUL cannot occur in the C strings of an entry, so no two window/name pairs share a key.
QString Key(const QString& windowClass, const QString& name) {
    return windowClass + QChar(u'\0') + name;
}

QString Key(const TPictureRef& ref) {
    return Key(QString::fromStdString(ref.WindowClass), QString::fromStdString(ref.Name));
}

} // namespace

TPictureCatalog::TPictureCatalog(std::span<const TPictureEntry> entries) {
    QHash<const unsigned char*, QImage> decoded; // identical pictures share one byte array
    for (const TPictureEntry& entry : entries) {
        QImage& image = decoded[entry.Bmp];
        if (image.isNull()) {
            image = QImage::fromData(entry.Bmp, static_cast<int>(entry.Size), "BMP");
        }
        const std::string where = std::string(entry.WindowClass) + "/" + entry.Name;
        if (image.isNull()) {
            throw std::invalid_argument("picture " + where + " is no readable BMP");
        }
        const QString key =
            Key(QString::fromUtf8(entry.WindowClass), QString::fromUtf8(entry.Name));
        if (pictures_.contains(key)) {
            throw std::invalid_argument("picture " + where + " is listed twice");
        }
        pictures_.insert(key, image);
    }
}

const QImage* TPictureCatalog::Find(const TPictureRef& ref) const {
    const auto found = pictures_.constFind(Key(ref));
    return found == pictures_.constEnd() ? nullptr : &found.value();
}

QPixmap TPictureCatalog::Pixmap(const TPictureRef& ref) const {
    const QString key = Key(ref);
    if (const auto cached = pixmaps_.constFind(key); cached != pixmaps_.constEnd()) {
        return cached.value();
    }
    const QImage* image = Find(ref);
    if (image == nullptr) {
        return {};
    }
    return pixmaps_.insert(key, QPixmap::fromImage(*image)).value();
}

} // namespace kubrix
