#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The gate view's textures are TGA files. Qt reads TGA only through an optional plugin; where that
// plugin is missing, the game reads them itself: true-colour pictures of 24 or 32 bits, plain or
// run-length encoded, with either row order. The result is ARGB32 (opaque for 24 bits); a null
// image for anything else.
namespace ovs {

QImage DecodeTga(const QByteArray& bytes);
QImage ReadTga(const QString& path);

} // namespace ovs
