#pragma once

#include <QByteArray>
#include <QSize>
#include <vector>

namespace datagen {

// Writes an AVI file of motion-JPEG frames with one mono 16-bit PCM sound track, interleaved one
// sound chunk per frame, with an index so that players can seek and know the length.
class AviWriter {
public:
    AviWriter(QSize frameSize, int framesPerSecond, int sampleRate);

    // One JPEG picture and the sound that plays with it.
    void addFrame(const QByteArray& jpeg, const QByteArray& pcm);
    QByteArray finish() const;

private:
    struct Chunk {
        char id[5];
        QByteArray data;
    };
    QSize size_;
    int fps_;
    int rate_;
    int frames_ = 0;
    qsizetype soundBytes_ = 0;
    qsizetype largest_ = 0;
    std::vector<Chunk> chunks_;
};

} // namespace datagen
