// The sound list and wave files that the build writes into the game folder.
#include "media/Sound.h"
#include "runtime/Paths.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// What a wave file holds, as far as the game cares.
struct Wave {
    QString error; // empty when the file is a PCM wave
    int rate = 0;
    // Whole frames divided by the sample rate.
    double seconds = 0;
    double peak = 0; // 0..1
    double edge = 0; // the louder of the first and the last sample
};

// Walks the RIFF chunks after the 12-byte header, takes the format from the "fmt " chunk and
// measures the samples of the first "data" chunk, returning as soon as it is read; any structural
// problem ends the walk with error set.
Wave readWave(const QByteArray& bytes) {
    Wave wave;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        wave.error = "not a RIFF WAVE file";
        return wave;
    }
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    int channels = 0, bits = 0;
    // Each chunk starts with a 4-byte id and a 4-byte little-endian size; the loop needs those 8
    // bytes to be inside the file.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        if (at + 8 + size > bytes.size()) {
            wave.error = "chunk " + id + " runs past the end";
            return wave;
        }
        if (id == "fmt ") {
            // Inside the fmt body the format tag is at 0 (1 means PCM), channels at 2, sample rate
            // at 4 and bits per sample at 14; a non-PCM tag sets error, but the walk goes on.
            if (u16(at + 8) != 1) wave.error = "not PCM";
            channels = u16(at + 10);
            wave.rate = static_cast<int>(u32(at + 12));
            bits = u16(at + 22);
        } else if (id == "data") {
            if (bits != 16 || channels < 1) {
                wave.error = "expected 16-bit samples after a fmt chunk";
                return wave;
            }
            // Each frame holds one 16-bit sample per channel: 88200 data bytes in stereo are 22050
            // frames, one second at 22050 Hz.
            const qsizetype frames = size / (2 * channels);
            wave.seconds = static_cast<double>(frames) / wave.rate;
            for (qsizetype i = 0; i < frames * channels; ++i) {
                const double v =
                    std::abs(qFromLittleEndian<qint16>(bytes.constData() + at + 8 + 2 * i)) / 32768.0;
                wave.peak = std::max(wave.peak, v);
                // The first channels indices form the first frame and those from (frames - 1) *
                // channels on form the last, so in stereo with 10 frames, samples 0, 1, 18 and 19
                // count toward edge.
                if (i < channels || i >= (frames - 1) * channels) wave.edge = std::max(wave.edge, v);
            }
            return wave;
        }
        // A chunk body of odd size is followed by one pad byte.
        at += 8 + size + (size & 1);
    }
    wave.error = "no data chunk";
    return wave;
}

class SoundDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The generated game folder is looked for beside the test binary's folder; without its
        // sound list the tests are skipped rather than failed.
        const QString game = QDir(QCoreApplication::applicationDirPath() + "/../game").absolutePath();
        if (!QFile::exists(game + "/Config/Sound.ovss"))
            GTEST_SKIP() << "no generated game folder at " << game.toStdString();
        SetProgramFolder(game);
    }
    // Clears the program folder so that later tests do not resolve paths against it.
    void TearDown() override { SetProgramFolder({}); }
};

TEST_F(SoundDataTest, EveryKeyOfTheGameNamesAShortCleanWave) {
    Sound sound;
    QStringList keys = {"GATE/BUTTON",  "GATE/OPEN",        "GATE/CLOSE",       "GATE/EAU",
                        "GATE/SHIELD",  "GATE/ACTIVSHIELD", "GATE/DESACSHIELD", "SYSTEM/WARN",
                        "SYSTEM/POWER", "SYSTEM/SYSTEM",    "SELFDEST/ALARME"};
    for (int n = 1; n <= 9; ++n)
        keys << QStringLiteral("GATE/CH%1").arg(n);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        // Splits a key such as GATE/OPEN into the section GATE and the entry OPEN.
        const QString file = sound.GetIniFile(key.section('/', 0, 0), key.section('/', 1));
        ASSERT_FALSE(file.isEmpty()) << "no existing file for this key";
        QFile wav(GamePath(file));
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
        const Wave wave = readWave(wav.readAll());
        ASSERT_TRUE(wave.error.isEmpty()) << wave.error.toStdString();
        EXPECT_GE(wave.rate, 22050);
        EXPECT_GT(wave.seconds, 0.1);
        EXPECT_LT(wave.seconds, 4.0) << "effects are short";
        EXPECT_GT(wave.peak, 0.3) << "audible";
        EXPECT_LT(wave.peak, 0.95) << "no clipping";
        EXPECT_LT(wave.edge, 0.02) << "starts and ends at silence, so a start or a restart does not click";
    }
}

TEST(WaveReaderTest, RejectsWhatIsNoWave) {
    EXPECT_FALSE(readWave("RIFF\x10\0\0\0WAVEdata\xff\0\0\0").error.isEmpty());
    EXPECT_FALSE(readWave("hello").error.isEmpty());
}

} // namespace
} // namespace ovs
