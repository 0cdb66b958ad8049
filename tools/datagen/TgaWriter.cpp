/*
 * Writes an image as a TGA file in three pieces: an 18-byte header, the pixels as blue, green, red
 * and alpha bytes row after row from the top, and a footer. It returns false at the first step
 * that fails.
 */
#include "TgaWriter.h"

#include <QByteArray>
#include <QFile>

namespace datagen::art {

bool saveTga(const QImage& image, const QString& path) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    // The header stores width and height in 16 bits, so larger images are refused.
    if (source.isNull() || source.width() > 0xffff || source.height() > 0xffff) return false;
    QByteArray header(18, '\0');
    header[2] = 2; // uncompressed true colour
    // Width and height are stored low byte first.
    header[12] = char(source.width() & 0xff);
    header[13] = char(source.width() >> 8);
    header[14] = char(source.height() & 0xff);
    header[15] = char(source.height() >> 8);
    header[16] = 32;
    header[17] = 0x28; // 8 alpha bits, top row first
    QByteArray pixels;
    pixels.reserve(qsizetype(source.width()) * source.height() * 4);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const char bgra[4] = {char(qBlue(line[x])), char(qGreen(line[x])), char(qRed(line[x])),
                                  char(qAlpha(line[x]))};
            pixels.append(bgra, 4);
        }
    }
    // The version 2 footer (no extension or developer area) that readers such as Qt's look for.
    QByteArray footer(8, '\0');
    // The eight zero bytes before the signature are the extension and developer area offsets.
    footer.append("TRUEVISION-XFILE.", 17).append('\0');
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(header) == header.size() && file.write(pixels) == pixels.size() &&
           file.write(footer) == footer.size();
}

} // namespace datagen::art
