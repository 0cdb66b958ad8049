/*
 * Checks VideoFramePicture on planar YUV frames built by hand. Full-range BT.601 frames must come
 * out as the JPEG conversion gives them, in each of three planar layouts, and any other frame must
 * match Qt's own toImage.
 */
#include "media/VideoFramePicture.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace ovs {
namespace {

struct Sample {
    int y, cb, cr;
    QRgb expected; // by the JPEG conversion
};

// Each sample on a square of two by two pixels, side by side.
QVideoFrame frameOf(const std::vector<Sample>& samples, QVideoFrameFormat::PixelFormat pixels,
                    QVideoFrameFormat::ColorRange range) {
    QVideoFrameFormat format(QSize(2 * int(samples.size()), 2), pixels);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(range);
    QVideoFrame frame(format);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    // YV12 stores the V plane before U, so Cb goes to plane 2 and Cr to plane 1.
    const bool vFirst = pixels == QVideoFrameFormat::Format_YV12;
    // Chroma is halved across in every layout. The 4:2:0 layouts also halve it down, so both luma
    // rows share one chroma row, while 4:2:2 keeps a chroma row for each luma row.
    const int colourRows = pixels == QVideoFrameFormat::Format_YUV422P ? 2 : 1;
    for (size_t k = 0; k < samples.size(); ++k) {
        // Sample k fills a two-by-two luma block starting at column 2k and one chroma byte at
        // column k.
        for (int row = 0; row < 2; ++row)
            std::memset(frame.bits(0) + row * frame.bytesPerLine(0) + 2 * k, samples[k].y, 2);
        for (int row = 0; row < colourRows; ++row) {
            frame.bits(vFirst ? 2 : 1)[row * frame.bytesPerLine(1) + k] = uchar(samples[k].cb);
            frame.bits(vFirst ? 1 : 2)[row * frame.bytesPerLine(2) + k] = uchar(samples[k].cr);
        }
    }
    frame.unmap();
    return frame;
}

TEST(VideoFramePicture, FullRangeFramesKeepTheirColoursInEveryPlanarLayout) {
    const std::vector<Sample> samples{
        {0, 128, 128, qRgb(0, 0, 0)},
        {255, 128, 128, qRgb(255, 255, 255)},
        {24, 142, 115, qRgb(6, 28, 49)}, // the start-up video's night sky, which a narrow range blackens
        {76, 85, 255, qRgb(254, 0, 0)},
    };
    for (const auto pixels : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YUV422P,
                              QVideoFrameFormat::Format_YV12}) {
        SCOPED_TRACE(int(pixels));
        const QImage picture =
            VideoFramePicture(frameOf(samples, pixels, QVideoFrameFormat::ColorRange_Full));
        ASSERT_EQ(picture.size(), QSize(2 * int(samples.size()), 2));
        // The top-left and bottom-right pixels of each block are checked, so both luma rows and
        // both columns of the block are covered.
        for (size_t k = 0; k < samples.size(); ++k)
            for (const QPoint at : {QPoint(2 * int(k), 0), QPoint(2 * int(k) + 1, 1)})
                EXPECT_EQ(picture.pixel(at), samples[k].expected) << "sample " << k;
    }
}

TEST(VideoFramePicture, OtherFramesAreConvertedAsQtDoes) {
    // The expected colour in this sample is unused; a narrow-range frame is compared only against
    // QVideoFrame::toImage.
    const QVideoFrame narrow =
        frameOf({{24, 142, 115, 0}}, QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::ColorRange_Video);
    EXPECT_EQ(VideoFramePicture(narrow), narrow.toImage());
}

} // namespace
} // namespace ovs
