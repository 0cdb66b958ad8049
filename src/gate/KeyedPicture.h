#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace ovs {

// A picture of the game folder whose pixels of exactly `key` (0xRRGGBB) are see-through, as the
// game's overlays and glyph pictures are drawn: white for the gate's overlays, black for the glyphs.
// Premultiplied ARGB, ready to draw; null when the file is missing or unreadable.
QImage KeyedPicture(const QString& windowsPath, quint32 key);

// The same for a picture read already.
QImage WithKeyTransparent(QImage image, quint32 key);

} // namespace ovs
