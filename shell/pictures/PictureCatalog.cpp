#include "shell/pictures/PictureCatalog.h"

#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/IndexedImage.h"

#include <algorithm>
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

std::span<const std::uint8_t> Bytes(const TPictureEntry& entry) {
    return {entry.Bmp, entry.Size};
}

// The headers of a BMP file of exactly the entry's size.
bool LooksLikeBmp(const TPictureEntry& entry) {
    const auto header = drawing::ReadBmpHeader(Bytes(entry));
    return header && header->FileSize == entry.Size;
}

std::string Where(const TPictureEntry& entry) {
    return std::string(entry.WindowClass) + "/" + entry.Name;
}

// The colour table of the file, as far as its headers describe one.
QList<QRgb> FilePalette(const TPictureEntry& entry) {
    QList<QRgb> palette;
    if (const auto header = drawing::ReadBmpHeader(Bytes(entry))) {
        for (const drawing::TRgb& colour : drawing::ReadBmpPalette(Bytes(entry), *header)) {
            palette.append(qRgb(colour.R, colour.G, colour.B));
        }
    }
    return palette;
}

drawing::TDrawing DecodedDrawing(const TPictureEntry& entry) {
    try {
        return drawing::DecodeDrawing({entry.Drawing, entry.DrawingSize});
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error("picture " + Where(entry) + ": " + error.what());
    }
}

// The entry's drawing at the ratio, in the colours of the picture's palette.
QImage DrawnAt(const TPictureEntry& entry, const QImage& picture, qreal devicePixelRatio) {
    const drawing::TDrawing drawing = DecodedDrawing(entry);
    const QList<QRgb> palette = FilePalette(entry);
    const auto colours = static_cast<std::size_t>(palette.size());
    const bool inPalette =
        drawing.Background < colours &&
        std::all_of(drawing.Shapes.begin(), drawing.Shapes.end(),
                    [&](const drawing::TShape& shape) { return shape.Colour < colours; });
    if (!inPalette) {
        throw std::runtime_error("picture " + Where(entry) + " is drawn outside its palette");
    }
    const drawing::TIndexedImage pixels =
        drawing::DrawAtScale(drawing, picture.width(), picture.height(), devicePixelRatio);
    QImage drawn(pixels.Width(), pixels.Height(), QImage::Format_Indexed8);
    drawn.setColorTable(palette);
    for (int y = 0; y < pixels.Height(); ++y) {
        uchar* line = drawn.scanLine(y);
        for (int x = 0; x < pixels.Width(); ++x) {
            line[x] = pixels.At(x, y);
        }
    }
    return drawn;
}

} // namespace

TPictureCatalog::TPictureCatalog(std::span<const TPictureEntry> entries) {
    for (const TPictureEntry& entry : entries) {
        if (!LooksLikeBmp(entry)) {
            throw std::invalid_argument("picture " + Where(entry) + " is no BMP file");
        }
        const QString key =
            Key(QString::fromUtf8(entry.WindowClass), QString::fromUtf8(entry.Name));
        if (entries_.contains(key)) {
            throw std::invalid_argument("picture " + Where(entry) + " is listed twice");
        }
        entries_.insert(key, entry);
    }
}

const QImage* TPictureCatalog::Find(const TPictureRef& ref) const {
    const auto found = entries_.constFind(Key(ref));
    if (found == entries_.constEnd()) {
        return nullptr;
    }
    const TPictureEntry& entry = found.value();
    QImage& image = images_[entry.Bmp];
    if (image.isNull()) {
        image = QImage::fromData(entry.Bmp, static_cast<int>(entry.Size), "BMP");
        if (image.isNull()) {
            throw std::runtime_error("picture " + Where(entry) + " is no readable BMP");
        }
    }
    return &image;
}

std::optional<drawing::TDrawing> TPictureCatalog::Drawing(const TPictureRef& ref) const {
    const auto found = entries_.constFind(Key(ref));
    if (found == entries_.constEnd() || found.value().Drawing == nullptr) {
        return std::nullopt;
    }
    return DecodedDrawing(found.value());
}

QList<QRgb> TPictureCatalog::Palette(const TPictureRef& ref) const {
    const auto found = entries_.constFind(Key(ref));
    return found == entries_.constEnd() ? QList<QRgb>() : FilePalette(found.value());
}

QImage TPictureCatalog::ImageFor(const TPictureRef& ref, qreal devicePixelRatio) const {
    const QImage* image = Find(ref);
    if (image == nullptr || devicePixelRatio == 1.0) {
        return image == nullptr ? QImage() : *image;
    }
    const TPictureEntry& entry = entries_.value(Key(ref));
    QImage scaled;
    if (entry.Drawing == nullptr) {
        scaled = image->scaled(drawing::ScaledSize(image->width(), devicePixelRatio),
                               drawing::ScaledSize(image->height(), devicePixelRatio),
                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        scaled = DrawnAt(entry, *image, devicePixelRatio);
    }
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QPixmap TPictureCatalog::Pixmap(const TPictureRef& ref, qreal devicePixelRatio) const {
    const QString key = Key(ref) + QChar(u'\0') + QString::number(devicePixelRatio);
    if (const auto cached = pixmaps_.constFind(key); cached != pixmaps_.constEnd()) {
        return cached.value();
    }
    const QImage image = ImageFor(ref, devicePixelRatio);
    if (image.isNull()) {
        return {};
    }
    return pixmaps_.insert(key, QPixmap::fromImage(image)).value();
}

} // namespace kubrix
