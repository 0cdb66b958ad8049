#include "engine/TgaFile.h"

#include "runtime/Files.h"

#include <QImageReader>
#include <optional>

namespace ovs {

namespace {

constexpr int HeaderSize = 18;
// The most pixels one run-length packet stands for.
constexpr int PacketPixels = 128;

quint8 byteAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes[at]);
}

int wordAt(const QByteArray& bytes, qsizetype at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

struct Layout {
    int width = 0;
    int height = 0;
    int depth = 0; // bytes a pixel
    bool runLength = false;
    bool topFirst = false;
    bool rightFirst = false;
    qsizetype pixelsAt = 0; // where the pixel data starts, past the identifier and any colour map

    qsizetype count() const { return qsizetype(width) * height; }
    // The fewest bytes that can hold every pixel: one full run packet per 128 pixels.
    qsizetype leastBytes() const {
        return runLength ? (count() + PacketPixels - 1) / PacketPixels * (1 + depth) : count() * depth;
    }
    // The most: a packet of its own for every pixel.
    qsizetype mostBytes() const { return count() * (depth + (runLength ? 1 : 0)); }
};

// The picture a header describes, when the game reads that kind and Qt's allocation limit allows its
// size. Nothing is allocated for it yet.
std::optional<Layout> layoutOf(const QByteArray& bytes) {
    if (bytes.size() < HeaderSize) return std::nullopt;
    const int idLength = byteAt(bytes, 0);
    const int mapType = byteAt(bytes, 1);
    const int type = byteAt(bytes, 2);
    const int mapLength = wordAt(bytes, 5);
    const int mapBits = byteAt(bytes, 7);
    const int bits = byteAt(bytes, 16);
    Layout layout;
    layout.width = wordAt(bytes, 12);
    layout.height = wordAt(bytes, 14);
    layout.depth = bits / 8;
    layout.runLength = type == 10;
    layout.topFirst = byteAt(bytes, 17) & 0x20;
    layout.rightFirst = byteAt(bytes, 17) & 0x10;
    layout.pixelsAt = HeaderSize + idLength + (mapType == 1 ? qsizetype(mapLength) * ((mapBits + 7) / 8) : 0);
    if ((type != 2 && type != 10) || (bits != 24 && bits != 32) || mapType > 1) return std::nullopt;
    if (layout.count() == 0) return std::nullopt;
    // Qt refuses larger pictures from its own readers; so do we (0 is no limit).
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limitBytes > 0 && layout.count() * 4 > limitBytes) return std::nullopt;
    return layout;
}

} // namespace

QImage DecodeTga(const QByteArray& bytes) {
    const std::optional<Layout> found = layoutOf(bytes);
    // A header whose pixels the file cannot hold is refused before its picture is made.
    if (!found || bytes.size() - found->pixelsAt < found->leastBytes()) return {};
    const Layout& layout = *found;
    const int depth = layout.depth;
    const qsizetype count = layout.count();
    QImage image(layout.width, layout.height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const auto pixel = [&](qsizetype from) {
        const quint8 alpha = depth == 4 ? byteAt(bytes, from + 3) : 255;
        return qRgba(byteAt(bytes, from + 2), byteAt(bytes, from + 1), byteAt(bytes, from), alpha);
    };
    const auto place = [&](qsizetype index, QRgb colour) {
        const int row = int(index / layout.width), column = int(index % layout.width);
        const int y = layout.topFirst ? row : layout.height - 1 - row;
        const int x = layout.rightFirst ? layout.width - 1 - column : column;
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    };

    qsizetype at = layout.pixelsAt;
    for (qsizetype index = 0; index < count;) {
        if (!layout.runLength) {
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
    // The header first: the rest is read only as far as the largest encoding of its picture goes.
    const std::optional<QByteArray> header = ReadFileStart(path, HeaderSize);
    const std::optional<Layout> layout = header ? layoutOf(*header) : std::nullopt;
    if (!layout) return {};
    const std::optional<QByteArray> bytes = ReadFileStart(path, layout->pixelsAt + layout->mostBytes());
    return bytes ? DecodeTga(*bytes) : QImage();
}

} // namespace ovs
