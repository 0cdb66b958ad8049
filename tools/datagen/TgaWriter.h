#pragma once

#include <QImage>
#include <QString>

namespace datagen::art {

// Writes an uncompressed 32-bit true-colour TGA (version 2), top row first, with the picture's alpha.
// Qt has no TGA writer of its own. False when the file could not be written.
bool saveTga(const QImage& image, const QString& path);

} // namespace datagen::art
