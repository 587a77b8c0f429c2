// Draws one program icon as a PNG file: kubrix_icon_tool MARK SIZE FILE
// (MARK 1 to 3 or A, SIZE in pixels). The picture is drawing/'s ProgramIcon; QtGui only writes the
// file, in the icon's own palette with white, the key, transparent.
#include "drawing/bitmap/Bmp.h"
#include "drawing/pictureset/StartPicture.h"

#include <QImage>
#include <QString>
#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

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

} // namespace

int main(int argc, char** argv) {
    const std::string_view mark = argc == 4 ? argv[1] : "";
    const std::optional<int> size = argc == 4 ? ParseNumber(argv[2]) : std::nullopt;
    if (mark.size() != 1 || !size) {
        std::cerr << "usage: kubrix_icon_tool MARK SIZE FILE\n";
        return 2;
    }
    try {
        const QImage image = ToImage(kubrix::drawing::ProgramIcon(*size, mark.front()));
        if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::cerr << "cannot write " << argv[3] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
