/*
 * Loads a game picture and makes every opaque pixel of one key colour fully transparent, giving a
 * drawable premultiplied image.
 */
#include "gate/KeyedPicture.h"

#include "runtime/Paths.h"
#include "widgets/KitArt.h"

namespace ovs {

QImage WithKeyTransparent(QImage image, quint32 key) {
    if (image.isNull()) return image;
    // Unpremultiplied ARGB32 makes each pixel one QRgb, with alpha 0xff on opaque pixels, so the
    // keyPixel comparison matches exactly.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyPixel = 0xff000000u | key;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == keyPixel) line[x] = 0;
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage KeyedPicture(const QString& windowsPath, quint32 key) {
    return WithKeyTransparent(ReadPicture(GamePath(windowsPath)), key);
}

} // namespace ovs
