/*
 * Builds small TGA files byte by byte with header() and bgr() and checks what DecodeTga and
 * ReadTga make of them. The cases cover the stored row order, run-length and raw packets with
 * alpha, and malformed files that must give a null QImage. Headers that claim huge pictures must
 * be refused with little memory used, measured by MemoryRise. Pictures up to QImageReader's
 * allocation limit must still read. ReadTga must give the same result as Qt's own tga plugin on
 * the textures of the game folder.
 */
#include "engine/TgaFile.h"
#include "support/GameFolder.h"
#include "support/MemoryRise.h"
#include "support/QtPrinters.h"

#include <QDirIterator>
#include <QImageReader>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// A TGA header: picture type, size, bits per pixel, descriptor (0x20: top row first).
QByteArray header(int type, int width, int height, int bits, int descriptor) {
    // The 18 bytes use the TGA layout: byte 2 is the picture type, bytes 12 to 15 hold width and
    // height little-endian, byte 16 is bits per pixel and byte 17 the descriptor. For example,
    // width 16384 (0x4000) gives byte 12 = 0x00 and byte 13 = 0x40.
    QByteArray h(18, '\0');
    h[2] = char(type);
    h[12] = char(width & 0xff);
    h[13] = char(width >> 8);
    h[14] = char(height & 0xff);
    h[15] = char(height >> 8);
    h[16] = char(bits);
    h[17] = char(descriptor);
    return h;
}

QByteArray bgr(int r, int g, int b) {
    // TGA stores each texel blue first, so bgr(10, 20, 30) gives the bytes 30, 20, 10.
    const char texel[] = {char(b), char(g), char(r)};
    return QByteArray(texel, 3);
}

TEST(TgaFileTest, PlainPictureStoredBottomRowFirst) {
    const QByteArray file =
        header(2, 2, 2, 24, 0) + bgr(10, 20, 30) + bgr(40, 50, 60) + bgr(70, 80, 90) + bgr(255, 0, 255);
    const QImage image = DecodeTga(file);
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 1), qRgb(10, 20, 30)); // the first row stored is the bottom one
    EXPECT_EQ(image.pixel(1, 1), qRgb(40, 50, 60));
    EXPECT_EQ(image.pixel(0, 0), qRgb(70, 80, 90));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 255));
}

// Packet 0x82 has its high bit set, which makes it a run, and its low seven bits are 2, which
// means 3 texels. It is followed by one BGRA texel with alpha 0. Packet 0x00 is a raw packet of
// one texel. Descriptor 0x28 is 0x20 (top row first) plus 8 alpha bits.
TEST(TgaFileTest, RunLengthPictureWithAlphaStoredTopRowFirst) {
    // A run of three transparent magenta texels, then one raw opaque texel.
    const QByteArray file = header(10, 2, 2, 32, 0x28) + QByteArray(1, char(0x82)) + bgr(255, 0, 255) +
                            QByteArray(1, '\0') + QByteArray(1, '\0') + bgr(1, 2, 3) +
                            QByteArray(1, char(255));
    const QImage image = DecodeTga(file);
    ASSERT_EQ(image.size(), QSize(2, 2));
    // With the top row first, the run fills (0,0), (1,0) and (0,1), and the raw texel lands at
    // (1,1).
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 255, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgba(255, 0, 255, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgba(1, 2, 3, 255));
}

TEST(TgaFileTest, RefusesWhatItCannotRead) {
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", header(2, 1, 1, 24, 0)},
        {"pixels cut short", header(2, 2, 1, 24, 0) + bgr(1, 2, 3)},
        {"a run past the picture", header(10, 1, 1, 24, 0) + QByteArray(1, char(0x81)) + bgr(1, 2, 3)},
        {"a raw packet cut short", header(10, 2, 1, 24, 0) + QByteArray(1, char(0x01)) + bgr(1, 2, 3)},
        {"16 bits a pixel", header(2, 1, 1, 16, 0) + QByteArray(2, '\0')},
        {"colour-mapped", header(1, 1, 1, 8, 0) + QByteArray(1, '\0')},
        {"no pixels", header(2, 0, 0, 24, 0)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(DecodeTga(c.file).isNull()) << c.what;
}

// A run-length picture of that size, in packets of 128 pixels of one colour.
QByteArray runLength(int width, int height) {
    // The packet count is rounded up to whole packets of 128 pixels. For example, 512 x 512 pixels
    // is 262144 / 128 = 2048 packets, which take 8192 bytes after the header.
    const qsizetype packets = (qsizetype(width) * height + 127) / 128;
    QByteArray file = header(10, width, height, 24, 0);
    file.reserve(file.size() + packets * 4);
    for (qsizetype i = 0; i < packets; ++i)
        file += QByteArray(1, char(0xff)) + bgr(0, 128, 255);
    return file;
}

// A texture of the game folder may be anyone's file: its header never makes the game allocate
// what the file cannot fill, nor more than Qt allows any picture. The game reads a texture through
// Qt's plugin first, then through its own reader.
TEST(TgaFileTest, AHeaderPromisingMoreThanTheFileHoldsOrQtAllowsIsRefusedBeforeAnyAllocation) {
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"18 bytes promising 65535 x 65535 pixels (17 GB)", header(2, 0xffff, 0xffff, 32, 0x20)},
        {"18 bytes promising 16384 x 16384 pixels (1 GB)", header(2, 16384, 16384, 32, 0)},
        {"a run-length header with too few packets",
         header(10, 16384, 16384, 24, 0) + QByteArray(4096, '\xff')},
        {"10 MB of run-length packets for 16384 x 16384 pixels", runLength(16384, 16384)},
    };
    const test::GameFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write(QStringLiteral("texture.tga"), c.file);
        const QString path = folder.path(QStringLiteral("texture.tga"));
        // MemoryRise is built after the file is written, so it counts only what the three readers
        // allocate. Each reader must stay under 64 << 20 bytes (64 MiB).
        const test::MemoryRise rise;
        EXPECT_TRUE(DecodeTga(c.file).isNull());
        EXPECT_TRUE(ReadTga(path).isNull());
        EXPECT_TRUE(QImage(path).isNull());
        EXPECT_LT(rise.bytes(), 64 << 20);
    }
}

TEST(TgaFileTest, PicturesUpToQtsAllocationLimitRead) {
    const int limitMb = QImageReader::allocationLimit();
    // The limit is in megabytes. A 512 x 512 ARGB32 picture is exactly 1048576 bytes and passes.
    // 512 x 513 is 1050624 bytes and is refused. The old limit is restored afterwards, because a
    // failed EXPECT does not leave the test.
    QImageReader::setAllocationLimit(1);
    EXPECT_EQ(DecodeTga(runLength(512, 512)).size(), QSize(512, 512)); // 1 MB, the limit itself
    EXPECT_TRUE(DecodeTga(runLength(512, 513)).isNull());
    QImageReader::setAllocationLimit(limitMb);
}

TEST(TgaFileTest, TheGameTexturesReadTheSameThroughQtsOwnReader) {
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("tga")) << "qt6-image-formats-plugins";
    int files = 0;
    QDirIterator it(QStringLiteral(OVS_GAME_DIR "/OrbaLune"), {QStringLiteral("*.tga")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QImage ours = ReadTga(path);
        // Qt's picture is converted to ARGB32, which is the format DecodeTga gives, so that QImage
        // equality compares pixels rather than formats.
        const QImage qts = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(ours.isNull()) << path.toStdString();
        EXPECT_EQ(qts, ours) << path.toStdString();
        ++files;
    }
    // The count makes the test fail if the folder holds fewer or more .tga files than this.
    EXPECT_EQ(files, 3 + 9 + 37);
}

} // namespace
} // namespace ovs
