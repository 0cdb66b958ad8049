/*
 * Checks the Volume panel against a scripted mixer that the panel reaches through a seam. The
 * panel turns mixer levels into percent for display and turns slider moves back into levels. A
 * last test checks that a real ALSA mixer answers with or without a sound card.
 */
#include "media/AlsaMixer.h"
#include "media/Volume.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// A mixer with a master volume of `maximum` steps (none when 0) that records what is written.
class ScriptedMixer : public Mixer {
public:
    // The scoped seam makes this object the Mixer for as long as it lives, so a Volume built in a
    // test uses it.
    ScriptedMixer() : scope_(*this) {}

    // Reports a control of `maximum` steps for the volume and of one step otherwise; a maximum of
    // 0 means no control is found.
    bool FindControl(ControlType type, Control& control) override {
        control.type = type;
        control.maximum = type == ControlType::Volume ? maximum : 1;
        return maximum > 0;
    }
    long ReadControl(const Control& control) override {
        return control.type == ControlType::Volume ? value : 0;
    }
    bool WriteControl(const Control& control, long level) override {
        written.push_back(level);
        value = level;
        return true;
    }

    long maximum = 65535;
    long value = 0;
    std::vector<long> written;

private:
    Seam<Mixer>::Scoped scope_;
};

class VolumeTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    ScriptedMixer mixer;
};

TEST_F(VolumeTest, StartShowsTheMixerInPercentAndWritesNothing) {
    struct Case {
        long maximum, value;
        int percent;
    };
    // Percent is rounded to the nearest, with halves going to the even number: 44 of 87 is 50.6
    // and gives 51, 25 of 200 is 12.5 and gives 12, and 75 of 200 is 37.5 and gives 38.
    for (const Case& c : {Case{65535, 32768, 50}, Case{100, 37, 37}, Case{87, 44, 51}, Case{200, 25, 12},
                          Case{200, 75, 38}, Case{65535, 0, 0}, Case{65535, 65535, 100}, Case{0, 0, 0}}) {
        mixer.maximum = c.maximum;
        mixer.value = c.value;
        Volume volume;
        EXPECT_EQ(volume.Slider1->value(), c.percent) << c.value << "/" << c.maximum;
        EXPECT_EQ(volume.Label1->text(), QString::number(c.percent) + "%");
    }
    EXPECT_TRUE(mixer.written.empty());
}

TEST_F(VolumeTest, MovingTheSliderWritesTheRoundedLevel) {
    struct Case {
        long maximum;
        int slider;
        long written;
        const char* label;
    };
    // This is the reverse conversion: 50% of 65535 is 32767.5 and is written as 32768, and 33% of
    // 87 is 28.7 and is written as 29.
    for (const Case& c : {Case{65535, 50, 32768, "50%"}, Case{87, 33, 29, "33%"}, Case{100, 100, 100, "100%"},
                          Case{65535, 0, 0, "0%"}}) {
        mixer.maximum = c.maximum;
        // Starting the mixer away from the target makes setValue a real change, so the slider
        // writes.
        mixer.value = c.slider == 0 ? c.maximum : 0; // the slider starts elsewhere
        mixer.written.clear();
        QWidget window;
        Volume volume(&window);
        volume.Slider1->setValue(c.slider);
        EXPECT_EQ(mixer.written, std::vector<long>{c.written}) << c.slider << " of " << c.maximum;
        EXPECT_EQ(volume.Label1->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(window.focusWidget(), volume.focis) << "the slider gives the focus away";
    }
}

TEST_F(VolumeTest, WithoutAMixerTheSliderStaysAtZeroAndTheGameRunsOn) {
    mixer.maximum = 0;
    Volume volume;
    volume.Slider1->setValue(70);
    EXPECT_EQ(volume.Slider1->value(), 0);
    EXPECT_EQ(volume.Label1->text(), "0%");
    EXPECT_TRUE(mixer.written.empty());
    volume.setEna(true);
    Pause(300);
    EXPECT_EQ(volume.Label1->text(), "0%");
}

TEST_F(VolumeTest, EnaFollowsChangesMadeElsewhere) {
    mixer.value = 65535;
    Volume volume;
    mixer.value = 16384; // another program turned it down
    Pause(500);
    EXPECT_EQ(volume.Slider1->value(), 100) << "no refresh while Ena is off";
    volume.setEna(true);
    Pause(100);
    // 16384 of 65535 is 25.0 percent, shown once Ena turns the refresh on.
    EXPECT_EQ(volume.Slider1->value(), 25);
    EXPECT_EQ(volume.Label1->text(), "25%");
    EXPECT_TRUE(mixer.written.empty()) << "a refresh writes nothing back";
}

TEST(RealMixerTest, AnswersWithOrWithoutACard) {
    std::unique_ptr<Mixer> alsa = MakeAlsaMixer();
    Mixer::Control volume;
    if (alsa->FindControl(Mixer::ControlType::Volume, volume)) {
        const long value = alsa->ReadControl(volume);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, volume.maximum);
    } else {
        EXPECT_EQ(alsa->ReadControl(volume), 0);
        EXPECT_FALSE(alsa->WriteControl(volume, 10));
    }
}

} // namespace
} // namespace ovs
