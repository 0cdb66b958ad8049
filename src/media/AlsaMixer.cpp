/*
 * Implements Mixer over the ALSA simple mixer, using the default card's "Master" element, which is
 * opened once on first use. Volumes are shifted so that 0 is the element's minimum and
 * Control.maximum is the span of its range. Mute is the inverse of the playback switch: switch on
 * reads as mute 0.
 */
#include "media/AlsaMixer.h"

#include "media/MediaBackend.h"

#include <algorithm>
#include <alsa/asoundlib.h>

namespace ovs {

namespace {

class AlsaMixer final : public Mixer {
public:
    // Installs the silent error handler before any ALSA call, so failures below never reach the
    // terminal.
    AlsaMixer() { SilenceAlsa(); }
    ~AlsaMixer() override {
        if (handle_) snd_mixer_close(handle_);
    }

    bool FindControl(ControlType type, Control& control) override {
        snd_mixer_elem_t* master = element();
        if (!master) return false;
        control.type = type;
        if (type == ControlType::Mute) {
            if (!snd_mixer_selem_has_playback_switch(master)) return false;
            control.maximum = 1;
            return true;
        }
        long min = 0, max = 0;
        if (!snd_mixer_selem_has_playback_volume(master) ||
            snd_mixer_selem_get_playback_volume_range(master, &min, &max) < 0)
            return false;
        // For example, a range of -10 to 90 gives maximum 100.
        control.maximum = max - min;
        return true;
    }

    long ReadControl(const Control& control) override {
        snd_mixer_elem_t* master = element();
        if (!master) return 0;
        // Without this the element would keep reporting values cached at load time.
        snd_mixer_handle_events(handle_); // pick up changes made by other programs
        // A single channel stands for the whole element: mono, or else front left.
        const auto channel = firstChannel(master);
        if (control.type == ControlType::Mute) {
            int on = 1;
            if (snd_mixer_selem_get_playback_switch(master, channel, &on) < 0) return 0;
            // A switch that is on means sound plays, so it reads as not muted.
            return on ? 0 : 1;
        }
        long min = 0, max = 0, value = 0;
        if (snd_mixer_selem_get_playback_volume_range(master, &min, &max) < 0 ||
            snd_mixer_selem_get_playback_volume(master, channel, &value) < 0)
            return 0;
        return value - min;
    }

    bool WriteControl(const Control& control, long value) override {
        snd_mixer_elem_t* master = element();
        if (!master) return false;
        if (control.type == ControlType::Mute)
            return snd_mixer_selem_set_playback_switch_all(master, value ? 0 : 1) >= 0;
        long min = 0, max = 0;
        if (snd_mixer_selem_get_playback_volume_range(master, &min, &max) < 0) return false;
        // The value is shifted back into ALSA's range and clamped: with min -10 and max 90, the
        // value 120 becomes 110 and is clamped to 90.
        return snd_mixer_selem_set_playback_volume_all(master, std::clamp(value + min, min, max)) >= 0;
    }

private:
    static snd_mixer_selem_channel_id_t firstChannel(snd_mixer_elem_t* element) {
        return snd_mixer_selem_is_playback_mono(element) ? SND_MIXER_SCHN_MONO : SND_MIXER_SCHN_FRONT_LEFT;
    }

    // The default card's "Master", opened at the first use; nothing when there is no card.
    snd_mixer_elem_t* element() {
        if (master_) return master_;
        // One failed attempt is final: tried_ keeps every later call from reopening, so each call
        // then returns null.
        if (tried_) return nullptr;
        tried_ = true;
        if (snd_mixer_open(&handle_, 0) < 0) {
            handle_ = nullptr;
            return nullptr;
        }
        snd_mixer_selem_id_t* id = nullptr;
        if (snd_mixer_attach(handle_, "default") < 0 ||
            snd_mixer_selem_register(handle_, nullptr, nullptr) < 0 || snd_mixer_load(handle_) < 0 ||
            snd_mixer_selem_id_malloc(&id) < 0) {
            snd_mixer_close(handle_);
            handle_ = nullptr;
            return nullptr;
        }
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, "Master");
        // This can be null when the card has no "Master"; the handle stays open and is closed by
        // the destructor.
        master_ = snd_mixer_find_selem(handle_, id);
        snd_mixer_selem_id_free(id);
        return master_;
    }

    snd_mixer_t* handle_ = nullptr;
    snd_mixer_elem_t* master_ = nullptr;
    bool tried_ = false;
};

} // namespace

std::unique_ptr<Mixer> MakeAlsaMixer() {
    return std::make_unique<AlsaMixer>();
}

} // namespace ovs
