// Any bytes as a texture: the game's own TGA reader gives a picture or nothing, and a picture only
// of the size its header gives, no larger than its bytes can fill. A small file reads the same from
// the disk, where only as much is read as its picture can take.
#include "FuzzFolder.h"
#include "engine/TgaFile.h"

namespace {

// Files up to this size also go through the disk.
constexpr std::size_t LargestOnDisk = 4096;
// The densest encoding: a run-length packet of 24-bit colour (4 bytes) stands for 128 pixels.
constexpr qsizetype MostPixelsPerByte = 128 / 4;

int wordAt(const std::uint8_t* data, int at) {
    return data[at] | data[at + 1] << 8;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage image = ovs::DecodeTga(bytes);
    if (!image.isNull()) {
        if (image.size() != QSize(wordAt(data, 12), wordAt(data, 14))) __builtin_trap();
        if (image.format() != QImage::Format_ARGB32) __builtin_trap();
        if (qsizetype(image.width()) * image.height() > (qsizetype(size) + 4) * MostPixelsPerByte)
            __builtin_trap();
    }
    if (size <= LargestOnDisk) {
        const fuzz::FuzzFolder& folder = fuzz::folder();
        folder.write(QStringLiteral("texture.tga"), data, size);
        if (ovs::ReadTga(folder.dir.filePath(QStringLiteral("texture.tga"))) != image) __builtin_trap();
    }
    return 0;
}
