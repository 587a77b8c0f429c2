// Draws a program icon: kubrix_icon_tool MARK SIZE FILE.png writes one size as PNG,
// kubrix_icon_tool MARK SIZE,SIZE,... FILE.ico every size into one Windows icon (MARK 1 to 3 or
// A, sizes in pixels, at most 256). The picture is drawing/'s ProgramIcon; QtGui only writes it,
// in the icon's own palette with white, the key, transparent.
#include "drawing/bitmap/Bmp.h"
#include "drawing/pictureset/StartPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using kubrix::drawing::TIndexedImage;

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

QImage ToImage(const TIndexedImage& icon) {
    QImage image(icon.Width(), icon.Height(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const kubrix::drawing::TRgb& colour : kubrix::drawing::CubePalette()) {
        colours.append(qRgb(colour.R, colour.G, colour.B));
    }
    colours[kubrix::drawing::CubeIndex(5, 5, 5)] = qRgba(255, 255, 255, 0);
    image.setColorTable(colours);
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            image.setPixel(x, y, icon.At(x, y));
        }
    }
    return image;
}

// "16,32,256": the sizes, each in 1..256; nothing when one is not.
std::optional<std::vector<int>> ParseSizes(std::string_view text) {
    std::vector<int> sizes;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::optional<int> size = ParseNumber(text.substr(start, end - start));
        if (!size || *size < 1 || *size > 256) {
            return std::nullopt;
        }
        sizes.push_back(*size);
        start = end + 1;
    }
    return sizes;
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

template <typename T> void Append(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// A Windows icon file holding each picture as PNG (which Windows reads since Vista): the header,
// one 16-byte entry per picture, then the pictures. An entry's width and height 0 mean 256.
QByteArray IcoFile(const std::vector<QImage>& images) {
    QByteArray header;
    QByteArray data;
    Append<quint16>(header, 0);
    Append<quint16>(header, 1); // an icon, not a cursor
    Append<quint16>(header, static_cast<quint16>(images.size()));
    const auto firstPicture = static_cast<quint32>(6 + 16 * images.size());
    for (const QImage& image : images) {
        const QByteArray png = Png(image);
        header.append(static_cast<char>(image.width() % 256));
        header.append(static_cast<char>(image.height() % 256));
        header.append('\0'); // no palette
        header.append('\0');
        Append<quint16>(header, 1);  // colour planes
        Append<quint16>(header, 32); // bits per pixel
        Append<quint32>(header, static_cast<quint32>(png.size()));
        Append<quint32>(header, firstPicture + static_cast<quint32>(data.size()));
        data.append(png);
    }
    return header + data;
}

bool WriteIcon(char mark, const std::vector<int>& sizes, const QString& file) {
    std::vector<QImage> images;
    for (const int size : sizes) {
        images.push_back(ToImage(kubrix::drawing::ProgramIcon(size, mark)));
    }
    if (file.endsWith(QStringLiteral(".png")) && images.size() == 1) {
        return images.front().save(file, "PNG");
    }
    QFile out(file);
    return file.endsWith(QStringLiteral(".ico")) && out.open(QIODevice::WriteOnly) &&
           out.write(IcoFile(images)) >= 0 && out.flush();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view mark = argc == 4 ? argv[1] : "";
    const auto sizes = argc == 4 ? ParseSizes(argv[2]) : std::nullopt;
    if (mark.size() != 1 || !sizes) {
        std::cerr << "usage: kubrix_icon_tool MARK SIZE FILE.png | MARK SIZE,SIZE,... FILE.ico\n";
        return 2;
    }
    try {
        if (!WriteIcon(mark.front(), *sizes, QString::fromLocal8Bit(argv[3]))) {
            std::cerr << "cannot write " << argv[3] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
