#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

// Pictures whose transparency is one key colour. The game's three keys are black, white and
// magenta; a picture is drawn antialiased on a transparent layer, then flattened so that every
// pixel is either fully its own colour or exactly the key.
namespace datagen::art {

inline constexpr QRgb KeyBlack = 0xff000000;
inline constexpr QRgb KeyWhite = 0xffffffff;
inline constexpr QRgb KeyMagenta = 0xffff00ff;

// Pixels at least half covered keep their own colour, unblended, and are moved one level off any
// of the three keys; the others become `key`. The result is ARGB32 with the key pixels at alpha 0,
// so that a picture written with alpha and one read by its key agree.
QImage flattenOnKey(const QImage& layer, QRgb key);

// Writes a 24-bit BMP (alpha dropped); false when it could not be written.
bool saveBmp(const QImage& image, const QString& path);

} // namespace datagen::art
