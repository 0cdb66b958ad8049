/*
 * Builds an AVI file in memory: addFrame keeps each JPEG picture and its sound as chunks in call
 * order, and finish lays out the RIFF structure around them, a header list with the main header
 * and one video and one audio stream, the movi list holding the chunks, and an idx1 index of them.
 * finish changes nothing, so it can be called again after more frames. The largest chunk seen sets
 * the buffer sizes the headers suggest.
 */
#include "AviWriter.h"

#include "Riff.h"

#include <algorithm>
#include <cstring>

namespace datagen {

namespace {
constexpr quint32 HasIndex = 0x10;
constexpr quint32 Interleaved = 0x100;
constexpr quint32 KeyFrame = 0x10;
constexpr int BytesPerSample = 2;
} // namespace

AviWriter::AviWriter(QSize frameSize, int framesPerSecond, int sampleRate)
    : size_(frameSize), fps_(framesPerSecond), rate_(sampleRate) {}

void AviWriter::addFrame(const QByteArray& jpeg, const QByteArray& pcm) {
    // 00dc and 01wb are the AVI chunk ids for stream 0's compressed video and stream 1's audio; a
    // frame with no sound adds no audio chunk.
    Chunk video{"00dc", jpeg};
    chunks_.push_back(video);
    largest_ = std::max(largest_, jpeg.size());
    ++frames_;
    if (!pcm.isEmpty()) {
        Chunk sound{"01wb", pcm};
        chunks_.push_back(sound);
        soundBytes_ += pcm.size();
        largest_ = std::max(largest_, pcm.size());
    }
}

QByteArray AviWriter::finish() const {
    const auto width = static_cast<quint32>(size_.width());
    const auto height = static_cast<quint32>(size_.height());
    // Eight bytes more than the largest chunk leave room for its id and size.
    const auto suggested = static_cast<quint32>(largest_ + 8);
    RiffWriter riff;
    riff.begin("RIFF", "AVI ");
    riff.begin("LIST", "hdrl");

    riff.begin("avih");
    // At 25 frames a second this is 40000.
    riff.u32(static_cast<quint32>(1000000 / fps_)); // microseconds a frame
    // Estimated top data rate: two suggested-size chunks per frame.
    riff.u32(static_cast<quint32>(suggested * fps_ * 2));
    riff.u32(0);
    riff.u32(HasIndex | Interleaved);
    riff.u32(static_cast<quint32>(frames_));
    riff.u32(0);
    riff.u32(2); // streams
    riff.u32(suggested);
    riff.u32(width);
    riff.u32(height);
    for (int i = 0; i < 4; ++i)
        riff.u32(0);
    riff.end();

    auto streamHeader = [&](const char(&type)[5], const char(&handler)[5], quint32 scale, quint32 rate,
                            quint32 length, quint32 sampleSize) {
        riff.begin("strh");
        riff.tag(type);
        riff.tag(handler);
        riff.u32(0); // flags
        riff.u16(0); // priority
        riff.u16(0); // language
        riff.u32(0); // initial frames
        riff.u32(scale);
        riff.u32(rate);
        riff.u32(0); // start
        riff.u32(length);
        riff.u32(suggested);
        riff.u32(0xFFFFFFFFu); // default quality
        riff.u32(sampleSize);
        riff.u16(0);
        riff.u16(0);
        riff.u16(static_cast<quint16>(width));
        riff.u16(static_cast<quint16>(height));
        riff.end();
    };

    riff.begin("LIST", "strl");
    streamHeader("vids", "MJPG", 1, static_cast<quint32>(fps_), static_cast<quint32>(frames_), 0);
    riff.begin("strf"); // BITMAPINFOHEADER
    riff.u32(40);
    riff.u32(width);
    riff.u32(height);
    riff.u16(1);
    riff.u16(24);
    riff.tag("MJPG");
    riff.u32(width * height * 3);
    for (int i = 0; i < 4; ++i)
        riff.u32(0);
    riff.end();
    riff.end();

    riff.begin("LIST", "strl");
    // Audio counts in 2-byte samples: rate over scale gives samples a second, e.g. 22050 Hz stored
    // as 44100 over 2, and the length is the sound bytes halved.
    streamHeader("auds", "\0\0\0\0", BytesPerSample, static_cast<quint32>(rate_ * BytesPerSample),
                 static_cast<quint32>(soundBytes_ / BytesPerSample), BytesPerSample);
    riff.begin("strf"); // WAVEFORMATEX
    riff.u16(1);        // PCM
    riff.u16(1);        // mono
    riff.u32(static_cast<quint32>(rate_));
    riff.u32(static_cast<quint32>(rate_ * BytesPerSample));
    riff.u16(BytesPerSample);
    riff.u16(16);
    riff.u16(0);
    riff.end();
    riff.end();

    riff.end(); // hdrl

    riff.begin("LIST", "movi");
    // After begin the last four bytes are the movi type tag, so the first chunk sits at offset 4.
    const qsizetype moviType = riff.bytes.size() - 4; // index offsets count from the "movi" tag
    struct Entry {
        const char* id;
        quint32 offset;
        quint32 length;
    };
    std::vector<Entry> index;
    for (const Chunk& chunk : chunks_) {
        index.push_back({chunk.id, static_cast<quint32>(riff.bytes.size() - moviType),
                         static_cast<quint32>(chunk.data.size())});
        riff.begin(reinterpret_cast<const char(&)[5]>(chunk.id));
        riff.raw(chunk.data);
        riff.end();
    }
    riff.end();

    riff.begin("idx1");
    for (const Entry& entry : index) {
        riff.bytes.append(entry.id, 4);
        // Every entry is marked a key frame, as each JPEG picture stands alone and PCM needs no
        // earlier chunk.
        riff.u32(KeyFrame);
        riff.u32(entry.offset);
        riff.u32(entry.length);
    }
    riff.end();
    riff.end(); // RIFF
    return riff.bytes;
}

} // namespace datagen
