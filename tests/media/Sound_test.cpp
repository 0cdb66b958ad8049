/*
 * Checks Sound against a sound list written into a test game folder and a recording device that
 * logs each start and stop with its virtual time. The fixture writes the list and the wave files
 * before each test, so a Sound made afterwards can find them. Pause advances the clock, and the
 * device log shows what reached the device and when.
 */
#include "media/QtSoundDevice.h"
#include "media/Sound.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "support/RecordingSounds.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        // The list is built so that each GetIniFile rule has an entry to test it: SHIELD spells
        // its file in a different case from the file written below, DIR names a folder, OPEN names
        // no existing file and WARN holds an absolute path.
        folder.write("Config/Sound.ovss", "[GATE]\r\n"
                                          "BUTTON=Sound\\Button.wav\r\n"
                                          "EAU=Sound\\Horizon.wav\r\n"
                                          "SHIELD=sound\\shieldhum.WAV\r\n"
                                          "OPEN=Sound\\Missing.wav\r\n"
                                          "CLOSE=\r\n"
                                          "DIR=Sound\r\n"
                                          "[SYSTEM]\r\n"
                                          "WARN=" +
                                              folder.path("Sound/Warn.wav").toUtf8() + "\r\n");
        // Every listed file is written except Missing.wav, so OPEN is the one entry whose file is
        // absent.
        for (const char* file :
             {"Sound/Button.wav", "Sound/Horizon.wav", "Sound/ShieldHum.wav", "Sound/Warn.wav"})
            folder.write(file, "RIFF");
    }

    test::GameFolder folder;
    test::RecordingSounds device;
};

TEST_F(SoundTest, GetIniFileGivesTheListedNameOnlyWhenItsFileIsThere) {
    Sound sound;
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"GATE", "BUTTON", "Sound\\Button.wav"},
        {"gate", "button", "Sound\\Button.wav"},    // names match whatever their case
        {"GATE", "SHIELD", "sound\\shieldhum.WAV"}, // and so do file names
        {"GATE", "OPEN", ""},                       // the file is missing
        {"GATE", "CLOSE", ""},                      // empty value
        {"GATE", "DIR", ""},                        // a folder is no sound
        {"GATE", "CH9", ""},                        // no such key
        {"SYSTEM", "WARN", ""},                     // a full path is not under the program folder
        {"", "BUTTON", ""},
        {"GATE", "", ""},
    };
    for (const auto& [section, key, expected] : cases)
        EXPECT_EQ(sound.GetIniFile(section, key), QString::fromUtf8(expected)) << section << "/" << key;
}

TEST_F(SoundTest, AnEditedSoundListIsReadAgain) {
    Sound sound;
    EXPECT_EQ(sound.GetIniFile("GATE", "BUTTON"), "Sound\\Button.wav");
    EXPECT_EQ(sound.GetIniFile("GATE", "OPEN"), "");
    // The same Sound sees the rewritten list, and then its removal, so what it returns follows the
    // file as it stands at each call rather than as it was at construction.
    folder.write("Config/Sound.ovss", "[GATE]\r\nBUTTON=Sound\\Horizon.wav\r\nOPEN=Sound\\Warn.wav\r\n");
    EXPECT_EQ(sound.GetIniFile("GATE", "BUTTON"), "Sound\\Horizon.wav");
    EXPECT_EQ(sound.GetIniFile("GATE", "OPEN"), "Sound\\Warn.wav");
    QFile::remove(folder.path("Config/Sound.ovss"));
    EXPECT_EQ(sound.GetIniFile("GATE", "BUTTON"), "");
}

TEST_F(SoundTest, MissingSoundListIsSilence) {
    QFile::remove(folder.path("Config/Sound.ovss"));
    Sound sound;
    sound.PlayWav("GATE", "BUTTON");
    sound.Jouer_Eau();
    Pause(500);
    sound.Stop_Eau();
    EXPECT_TRUE(device.log.isEmpty());
}

TEST_F(SoundTest, PlayWavObeysActiveButStopWavAlwaysStops) {
    Sound sound;
    EXPECT_TRUE(sound.Active());
    sound.PlayWav("GATE", "BUTTON");
    sound.PlayWav("GATE", "BUTTON"); // still playing: left alone
    sound.PlayWav("GATE", "OPEN");   // missing file: nothing, no error
    sound.PlayWav("", "");
    EXPECT_EQ(device.log, QStringList{"start Sound\\Button.wav @0"});

    // Switched off, PlayWav starts nothing, yet StopWav at 2000 ms still logs a stop.
    sound.setActive(false);
    Pause(2000);
    sound.PlayWav("GATE", "BUTTON");
    sound.StopWav("GATE", "BUTTON");
    EXPECT_EQ(device.log, (QStringList{"start Sound\\Button.wav @0", "stop Sound\\Button.wav @2000"}));
    EXPECT_FALSE(sound.Active());
}

struct Loop {
    const char* name;
    void (Sound::*start)();
    void (Sound::*stop)();
    const char* file;
};

TEST_F(SoundTest, LoopsRestartWithinATickOfTheirEndUntilStopped) {
    // With 250 ms clips the expected starts come 300 ms apart. The first is at 100 ms; it ends at
    // 350 and restarts at 400, then at 700 and 1000. The stop lands at 1050, after the 50 ms and
    // 1000 ms pauses that follow the first start call at 0.
    device.lengthMs = 250;
    for (const Loop& loop :
         {Loop{"shield", &Sound::Jouer_Shield, &Sound::Stop_Shield, "sound\\shieldhum.WAV"},
          Loop{"horizon", &Sound::Jouer_Eau, &Sound::Stop_Eau, "Sound\\Horizon.wav"}}) {
        SCOPED_TRACE(loop.name);
        // Each loop gets a fresh virtual clock, so both loops are timed from zero.
        Scheduler::instance().useVirtualClock();
        device.log.clear();
        Sound sound;
        (sound.*loop.start)();
        Pause(50);
        (sound.*loop.start)(); // a second start keeps the one loop
        Pause(1000);
        (sound.*loop.stop)();
        Pause(1000);
        const QString file = QString::fromUtf8(loop.file);
        EXPECT_EQ(device.log, (QStringList{"start " + file + " @100", "start " + file + " @400",
                                           "start " + file + " @700", "start " + file + " @1000",
                                           "stop " + file + " @1050"}));
    }
}

TEST_F(SoundTest, SwitchingOffLetsALoopFadeOutWithoutStoppingIt) {
    device.lengthMs = 250;
    Sound sound;
    sound.Jouer_Eau();
    Pause(150);
    sound.setActive(false);
    Pause(1000);
    // The loop's timer keeps running while the sound is switched off and only skips restarts. That
    // is why a restart follows within 100 ms of switching back on.
    EXPECT_TRUE(sound.tmr_eau.Enabled());
    EXPECT_EQ(device.log, QStringList{"start Sound\\Horizon.wav @100"});
    sound.setActive(true);
    Pause(100);
    EXPECT_EQ(device.log.size(), 2) << "the loop comes back with the switch";
}

TEST_F(SoundTest, RealDeviceNeverFailsOnAMissingFile) {
    // The Qt device is built for real here, so a missing file must not fail when it is started or
    // stopped.
    std::unique_ptr<SoundDevice> real = MakeQtSoundDevice();
    real->Start("Sound\\Missing.wav");
    real->Stop("Sound\\Missing.wav");
    real->Stop("Sound\\NeverStarted.wav");
    EXPECT_FALSE(real->IsPlaying("Sound\\NeverStarted.wav"));
}

} // namespace
} // namespace ovs
