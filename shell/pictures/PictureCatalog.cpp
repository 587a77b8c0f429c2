/*
 * Finds a program's embedded BMP pictures by window class and name and turns them into images and
 * pixmaps for a screen's pixel ratio. Find decodes a BMP on first request; ImageFor and Pixmap
 * both go through it, then, at a ratio other than 1, either redraw the entry's drawing in the
 * file's palette or enlarge the pixels. Decoded images and finished pixmaps are kept in caches
 * that const methods fill without a lock, so a catalogue should be used from one thread at a time.
 */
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

// fromStdString() reads UTF-8, as the constructor does with the entries' C strings, so both sides
// arrive at the same key.
QString Key(const TPictureRef& ref) {
    return Key(QString::fromStdString(ref.WindowClass), QString::fromStdString(ref.Name));
}

// QString::number() keeps six significant digits: 1.5 becomes "1.5", and ratios that differ only
// beyond the sixth digit share one pixmap.
QString PixmapKey(const TPictureRef& ref, qreal devicePixelRatio) {
    return Key(ref) + QChar(u'\0') + QString::number(devicePixelRatio);
}

// A view, not a copy: valid as long as the entry's bytes are.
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
    // Keeps the file's order, since a drawing's colour numbers are positions in this list.
    // Unreadable headers give an empty list.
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
        // Turns the decoder's std::invalid_argument into the std::runtime_error the class
        // promises, and adds which picture it was.
        throw std::runtime_error("picture " + Where(entry) + ": " + error.what());
    }
}

// The entry's drawing at the ratio, as indices into the picture's palette, which it returns in
// `palette`.
drawing::TIndexedImage DrawnAt(const TPictureEntry& entry, const QImage& picture,
                               qreal devicePixelRatio, QList<QRgb>& palette) {
    const drawing::TDrawing drawing = DecodedDrawing(entry);
    palette = FilePalette(entry);
    const auto colours = static_cast<std::size_t>(palette.size());
    // Checked before drawing because Opaque uses the indices on the palette directly. With 16
    // colours, 0 to 15 are allowed and 16 is refused; an empty palette refuses every drawing.
    const bool inPalette =
        drawing.Background < colours &&
        std::all_of(drawing.Shapes.begin(), drawing.Shapes.end(),
                    [&](const drawing::TShape& shape) { return shape.Colour < colours; });
    if (!inPalette) {
        throw std::runtime_error("picture " + Where(entry) + " is drawn outside its palette");
    }
    // The picture's unscaled size goes in; the ratio is applied by DrawAtScale.
    return drawing::DrawAtScale(drawing, picture.width(), picture.height(), devicePixelRatio);
}

QImage Indexed(const drawing::TIndexedImage& pixels, const QList<QRgb>& palette) {
    QImage image(pixels.Width(), pixels.Height(), QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < pixels.Height(); ++y) {
        // QImage pads each row to a multiple of 4 bytes, a width of 5 taking 8, so every row's
        // start has to be asked for.
        uchar* line = image.scanLine(y);
        for (int x = 0; x < pixels.Width(); ++x) {
            line[x] = pixels.At(x, y);
        }
    }
    return image;
}

// The same pixels in the format a pixmap keeps opaque pictures in: made so at once, the pixmap
// needs no conversion, which cost more than the drawing.
QImage Opaque(const drawing::TIndexedImage& pixels, const QList<QRgb>& palette) {
    QImage image(pixels.Width(), pixels.Height(), QImage::Format_RGB32);
    for (int y = 0; y < pixels.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.Width(); ++x) {
            // Format_RGB32 expects ff in the top byte of every pixel.
            line[x] = palette[pixels.At(x, y)] | 0xff000000u;
        }
    }
    return image;
}

} // namespace

TPictureCatalog::TPictureCatalog(std::span<const TPictureEntry> entries) {
    for (const TPictureEntry& entry : entries) {
        const QString key =
            Key(QString::fromUtf8(entry.WindowClass), QString::fromUtf8(entry.Name));
        if (entries_.contains(key)) {
            throw std::invalid_argument("picture " + Where(entry) + " is listed twice");
        }
        // Copies the entry, but its pointers still lead to the caller's bytes.
        entries_.insert(key, entry);
    }
}

// The pointer returned leads into images_, where decoding another picture may move the images: use
// it at once instead of keeping it.
const QImage* TPictureCatalog::Find(const TPictureRef& ref) const {
    const auto found = entries_.constFind(Key(ref));
    if (found == entries_.constEnd()) {
        return nullptr;
    }
    const TPictureEntry& entry = found.value();
    // Adds a null image when there is none yet. If decoding throws, the null image stays, so the
    // next call tries again and throws again.
    QImage& image = images_[entry.Bmp];
    if (image.isNull()) {
        if (!LooksLikeBmp(entry)) {
            throw std::runtime_error("picture " + Where(entry) + " is no BMP file");
        }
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
    // Decoded anew at each call; unlike images and pixmaps, drawings are not cached.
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
        // Fast transformation repeats pixels instead of blending them, so no colour arises that
        // the picture does not have.
        scaled = image->scaled(drawing::ScaledSize(image->width(), devicePixelRatio),
                               drawing::ScaledSize(image->height(), devicePixelRatio),
                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        QList<QRgb> palette;
        scaled = Indexed(DrawnAt(entry, *image, devicePixelRatio, palette), palette);
    }
    // Tells Qt that the extra pixels are resolution, not size: at ratio 2, 128 pixels take up 64
    // units.
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QPixmap TPictureCatalog::Pixmap(const TPictureRef& ref, qreal devicePixelRatio) const {
    const QString key = PixmapKey(ref, devicePixelRatio);
    if (const auto cached = pixmaps_.constFind(key); cached != pixmaps_.constEnd()) {
        return cached.value();
    }
    const QImage* picture = Find(ref);
    if (picture == nullptr) {
        // A missing picture is not cached; each request for it searches again and gives a null
        // pixmap.
        return {};
    }
    const TPictureEntry& entry = entries_.value(Key(ref));
    QImage image;
    // Drawings at other ratios skip ImageFor: it would build an indexed image, which the pixmap
    // would then have to convert.
    if (devicePixelRatio == 1.0 || entry.Drawing == nullptr) {
        image = ImageFor(ref, devicePixelRatio);
    } else {
        QList<QRgb> palette;
        image = Opaque(DrawnAt(entry, *picture, devicePixelRatio, palette), palette);
        image.setDevicePixelRatio(devicePixelRatio);
    }
    return pixmaps_.insert(key, QPixmap::fromImage(std::move(image))).value();
}

// Only looks the key up, so asking neither decodes nor makes anything.
bool TPictureCatalog::HasPixmap(const TPictureRef& ref, qreal devicePixelRatio) const {
    return pixmaps_.contains(PixmapKey(ref, devicePixelRatio));
}

} // namespace kubrix
