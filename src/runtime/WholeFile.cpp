/*
 * Judges whether a data file is complete from its first eight bytes: RIFF and BMP headers give a
 * length the file must reach, a PNG must end in the fixed closing chunk, and any other readable,
 * non-empty file passes.
 */
#include "runtime/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace ovs {

namespace {
constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
// The last chunk of every PNG: IEND, empty, with its checksum.
constexpr char PngEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82";
constexpr qint64 PngEndSize = sizeof(PngEnd) - 1;
} // namespace

bool FileLooksWhole(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const QByteArray head = file.read(8);
    if (head.startsWith("RIFF") && head.size() == 8)
        return qFromLittleEndian<quint32>(head.constData() + 4) + qint64(8) <= size;
    if (head.startsWith("BM") && head.size() >= 6)
        return qFromLittleEndian<quint32>(head.constData() + 2) <= quint64(size);
    if (head == QByteArray(PngSignature, 8)) {
        if (size < 8 + PngEndSize || !file.seek(size - PngEndSize)) return false;
        return file.read(PngEndSize) == QByteArray(PngEnd, PngEndSize);
    }
    return true;
}

} // namespace ovs
