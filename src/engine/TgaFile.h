#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The gate view's textures are TGA files. Qt reads TGA only through an optional plugin; where that
// plugin is missing, the game reads them itself: true-colour pictures of 24 or 32 bits, plain or
// run-length encoded, with either row order. The result is ARGB32 (opaque for 24 bits); a null
// image for anything else, for a picture past Qt's image allocation limit, and for a header whose
// pixels the file cannot hold (refused before anything is allocated for it).
namespace ovs {

QImage DecodeTga(const QByteArray& bytes);
QImage ReadTga(const QString& path);

} // namespace ovs
