#pragma once

#include "drawing/bitmap/Shapes.h"
#include "drawing/embed/PictureEntry.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>
#include <span>

namespace kubrix {

// Every picture of one program. A picture's bytes are read when it is first asked for, not
// before: a program shows few of its pictures soon after start, and reading all would bring
// them all into memory.
class TPictureCatalog {
public:
    // The entries' bytes must outlive the catalogue. Throws std::invalid_argument for a window
    // class and name listed twice.
    explicit TPictureCatalog(std::span<const TPictureEntry> entries);

    // The picture named exactly so (case-sensitive), or nullptr. Throws std::runtime_error for
    // an embedded picture that is no BMP file (its header is not that of one of its size) or
    // cannot be decoded.
    const QImage* Find(const TPictureRef& ref) const;

    // The lines and shapes the picture is drawn of, or nothing when there is no such picture or
    // it is scaled as it is. Throws std::runtime_error for an embedded drawing that cannot be
    // decoded.
    std::optional<drawing::TDrawing> Drawing(const TPictureRef& ref) const;

    // The colours a drawing's indices name: the BMP file's own palette, in its order (Qt's
    // reader puts white first in a 1-bit picture, whatever the file says). Empty when there is
    // no such picture or it has no palette.
    QList<QRgb> Palette(const TPictureRef& ref) const;

    // The picture for a screen of this device pixel ratio, the ratio set on it, or a null image
    // when there is no such picture. At ratio 1 the picture itself; at others drawn again from
    // its drawing, every line as wide as the ratio rounded, or, a picture without a drawing,
    // each pixel repeated. Either way it shows only its own colours. Throws std::runtime_error
    // for an embedded picture or drawing that cannot be decoded.
    QImage ImageFor(const TPictureRef& ref, qreal devicePixelRatio) const;

    // ImageFor as a pixmap, made at its first use per ratio and kept: making the pixmaps of all
    // windows at start would slow start-up down.
    QPixmap Pixmap(const TPictureRef& ref, qreal devicePixelRatio) const;
    // Whether Pixmap has made that pixmap already.
    bool HasPixmap(const TPictureRef& ref, qreal devicePixelRatio) const;

private:
    QHash<QString, TPictureEntry> entries_; // key: window class, NUL, name
    // Decoded once per byte array: identical pictures share one.
    mutable QHash<const unsigned char*, QImage> images_;
    mutable QHash<QString, QPixmap> pixmaps_; // key: picture key, NUL, ratio
};

} // namespace kubrix
