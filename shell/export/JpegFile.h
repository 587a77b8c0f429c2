#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kubrix {

// The file name a chosen save name gives: the name without its folder, cut before its first
// ".", plus ".jpg" ("dir/bild.neu.png" gives "bild.jpg").
QString FormJpegName(const QString& chosen);

// Baseline JFIF, 3 components, quality 100, libjpeg's defaults otherwise. Empty on failure.
QByteArray EncodeJpeg(const QImage& image);

} // namespace kubrix
