#include "engine/TgaFile.h"

#include <QFile>

namespace ovs {

namespace {

constexpr int HeaderSize = 18;

quint8 byteAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes[at]);
}

int wordAt(const QByteArray& bytes, qsizetype at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

} // namespace

QImage DecodeTga(const QByteArray& bytes) {
    if (bytes.size() < HeaderSize) return {};
    const int idLength = byteAt(bytes, 0);
    const int mapType = byteAt(bytes, 1);
    const int type = byteAt(bytes, 2);
    const int mapLength = wordAt(bytes, 5);
    const int mapBits = byteAt(bytes, 7);
    const int width = wordAt(bytes, 12);
    const int height = wordAt(bytes, 14);
    const int bits = byteAt(bytes, 16);
    const bool topFirst = byteAt(bytes, 17) & 0x20;
    const bool rightFirst = byteAt(bytes, 17) & 0x10;
    if ((type != 2 && type != 10) || (bits != 24 && bits != 32) || width == 0 || height == 0) return {};
    if (mapType > 1) return {};

    const int depth = bits / 8;
    qsizetype at = HeaderSize + idLength + (mapType == 1 ? qsizetype(mapLength) * ((mapBits + 7) / 8) : 0);
    const qsizetype count = qsizetype(width) * height;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const auto pixel = [&](qsizetype from) {
        const quint8 alpha = depth == 4 ? byteAt(bytes, from + 3) : 255;
        return qRgba(byteAt(bytes, from + 2), byteAt(bytes, from + 1), byteAt(bytes, from), alpha);
    };
    const auto place = [&](qsizetype index, QRgb colour) {
        const int row = int(index / width), column = int(index % width);
        const int y = topFirst ? row : height - 1 - row;
        const int x = rightFirst ? width - 1 - column : column;
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    };

    for (qsizetype index = 0; index < count;) {
        if (type == 2) {
            if (at + depth > bytes.size()) return {};
            place(index++, pixel(at));
            at += depth;
            continue;
        }
        if (at >= bytes.size()) return {};
        const quint8 packet = byteAt(bytes, at++);
        const qsizetype run = (packet & 0x7f) + 1;
        if (index + run > count) return {};
        if (packet & 0x80) {
            if (at + depth > bytes.size()) return {};
            const QRgb colour = pixel(at);
            at += depth;
            for (qsizetype i = 0; i < run; ++i)
                place(index++, colour);
        } else {
            if (at + run * depth > bytes.size()) return {};
            for (qsizetype i = 0; i < run; ++i, at += depth)
                place(index++, pixel(at));
        }
    }
    return image;
}

QImage ReadTga(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeTga(file.readAll());
}

} // namespace ovs
