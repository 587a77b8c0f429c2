#include "shell/pictures/TransparentKey.h"

namespace kubrix {

QImage WithTransparentKey(const QImage& image) {
    if (image.isNull()) {
        return image;
    }
    const QRgb key = image.pixel(0, image.height() - 1);
    if (image.format() == QImage::Format_Indexed8) {
        // The palette says it for every pixel at once: far cheaper than pixel by pixel, and
        // the pixels stay one byte each until a pixmap is made of them.
        QList<QRgb> colours = image.colorTable();
        for (QRgb& colour : colours) {
            if (colour == key) {
                colour = qRgba(0, 0, 0, 0);
            }
        }
        QImage keyed = image;
        keyed.setColorTable(colours);
        return keyed;
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return keyed;
}

} // namespace kubrix
