/*
 * Paints test pictures in full colour, reduces them to a format with few colours and stores them
 * as BMP bytes. The drawing methods end in Add, whose entries hold bare pointers into storage_, so
 * the entries are valid only while this object lives.
 */
#include "shell/windows/testing/SyntheticPictures.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace kubrix::test {

void TSyntheticPictures::Add(const QString& windowClass, const QString& name, const QImage& image) {
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // A deque leaves its elements in place when it grows at the end, so this reference survives
    // the next two additions.
    const QByteArray& cls = storage_.emplace_back(windowClass.toUtf8());
    const QByteArray& nam = storage_.emplace_back(name.toUtf8());
    const QByteArray& bytes = storage_.emplace_back(bmp);
    // May move the entries, so Entries() should be taken after the last addition.
    entries_.push_back({cls.constData(), nam.constData(),
                        reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())});
}

void TSyntheticPictures::AddView(const QString& windowClass, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        // The outline is drawn one pixel beyond the given size: 99 for a width of 100 puts the
        // right edge in column 99, the last.
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, name);
    }
    // The threshold turns grey edges of the letters into plain black or white instead of dot
    // patterns.
    Add(windowClass, name, image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

void TSyntheticPictures::AddGlyph(const QString& windowClass, const QString& name) {
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(kOlive);
    {
        QPainter painter(&image);
        painter.fillRect(4, 4, 8, 8, kEnabledArrow);
        // The second cell starts at 16, and the same margin of 4 gives 20.
        painter.fillRect(20, 4, 8, 8, kDisabledArrow);
    }
    Add(windowClass, name, image.convertToFormat(QImage::Format_Indexed8));
}

void TSyntheticPictures::AddStartPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setBrush(QColor(0, 102, 204));
        painter.setPen(Qt::NoPen);
        // Leaves 40 pixels on each side, so 200 x 160 gives a disc of 120 x 80; both sides must
        // exceed 80.
        painter.drawEllipse(image.rect().adjusted(40, 40, -40, -40));
    }
    Add(QStringLiteral("TfrmMenu"), QStringLiteral("imgStart"),
        image.convertToFormat(QImage::Format_Indexed8));
}

} // namespace kubrix::test
