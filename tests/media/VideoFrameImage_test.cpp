#include "media/VideoFrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace ovs {
namespace {

struct Sample {
    int y, cb, cr;
    QRgb expected;
};

// Each sample on a square of two by two pixels, side by side.
QVideoFrame frameOf(const std::vector<Sample>& samples, QVideoFrameFormat::PixelFormat pixels,
                    QVideoFrameFormat::ColorRange range) {
    QVideoFrameFormat format(QSize(2 * int(samples.size()), 2), pixels);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(range);
    QVideoFrame frame(format);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    const bool vFirst = pixels == QVideoFrameFormat::Format_YV12;
    const int colourRows = pixels == QVideoFrameFormat::Format_YUV422P ? 2 : 1;
    for (size_t k = 0; k < samples.size(); ++k) {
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

// The videos are MJPEG, whose frames use the full range of values (a black of 0, a white of 255);
// read as the narrower range of television pictures (16 to 235), every colour comes out darker.
TEST(VideoFrameImage, EachRangeKeepsItsColoursInEveryPlanarLayout) {
    const std::vector<Sample> full{
        {0, 128, 128, qRgb(0, 0, 0)},
        {255, 128, 128, qRgb(255, 255, 255)},
        {24, 142, 115, qRgb(6, 28, 49)}, // the start-up video's night sky
        {76, 85, 255, qRgb(254, 0, 0)},
    };
    const std::vector<Sample> narrow{
        {16, 128, 128, qRgb(0, 0, 0)},
        {235, 128, 128, qRgb(255, 255, 255)},
        {37, 140, 117, qRgb(7, 29, 49)},
    };
    const std::pair<QVideoFrameFormat::ColorRange, const std::vector<Sample>&> ranges[] = {
        {QVideoFrameFormat::ColorRange_Full, full}, {QVideoFrameFormat::ColorRange_Video, narrow}};
    for (const auto& [range, samples] : ranges)
        for (const auto pixels : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YUV422P,
                                  QVideoFrameFormat::Format_YV12}) {
            SCOPED_TRACE(testing::Message() << "range " << int(range) << ", layout " << int(pixels));
            const QImage picture = VideoFrameImage(frameOf(samples, pixels, range));
            ASSERT_EQ(picture.size(), QSize(2 * int(samples.size()), 2));
            for (size_t k = 0; k < samples.size(); ++k)
                for (const QPoint at : {QPoint(2 * int(k), 0), QPoint(2 * int(k) + 1, 1)})
                    EXPECT_EQ(picture.pixel(at), samples[k].expected) << "sample " << k;
        }
}

} // namespace
} // namespace ovs
