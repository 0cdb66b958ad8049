/*
 * Flattens antialiased layers onto a key colour and writes them as 24-bit BMP. flattenOnKey keeps
 * pixels with alpha of at least 128 as opaque colour, nudged off any key, and turns the rest into
 * the key's RGB at alpha 0. saveBmp then copies only the RGB, so those pixels come out exactly as
 * the key.
 */
#include "KeyedImage.h"

#include <QFile>

namespace datagen::art {

namespace {

// One level off a key colour, in the channel that can move.
QRgb offKey(QRgb colour) {
    // Only an exact match moves: opaque white 0xffffffff becomes (255, 255, 254), so it is not
    // read as the white key.
    for (const QRgb key : {KeyBlack, KeyWhite, KeyMagenta}) {
        if (colour != key) continue;
        if (key == KeyBlack) return qRgb(0, 0, 1);
        if (key == KeyWhite) return qRgb(255, 255, 254);
        return qRgb(255, 1, 255);
    }
    return colour;
}

} // namespace

QImage flattenOnKey(const QImage& layer, QRgb key) {
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    // The key's RGB at alpha 0: KeyMagenta gives 0x00ff00ff.
    const QRgb transparent = key & 0x00ffffff;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            line[x] = qAlpha(in[x]) >= 128 ? offKey(in[x] | 0xff000000) : transparent;
    }
    return out;
}

bool saveBmp(const QImage& image, const QString& path) {
    // The key pixels keep their colour at alpha 0: copy the channels, never blend them.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage rgb(source.size(), QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = rgb.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // The channels come from unpremultiplied ARGB32, so alpha-0 pixels keep their key RGB.
            out[3 * x] = uchar(qRed(in[x]));
            out[3 * x + 1] = uchar(qGreen(in[x]));
            out[3 * x + 2] = uchar(qBlue(in[x]));
        }
    }
    return rgb.save(path, "BMP");
}

} // namespace datagen::art
