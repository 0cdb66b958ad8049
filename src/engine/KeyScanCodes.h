#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace ovs {

// DirectInput scan codes (PC set 1, with 0x80 added for the extended keys) are the game's key numbers.
inline constexpr int KeyCount = 256;

// The scan code of an X11 / XKB keycode, or -1 for a key the game has no number for. Ordinary keys
// are keycode - 8; the extended ones (arrows, keypad Enter, right Ctrl and Alt, ...) sit elsewhere
// in the evdev numbering and need a table.
int ScanCodeFromX11(quint32 keycode);

// Which keys are down, by scan code. A key counts as held from its press to its release, and while
// someone polls, a tap shorter than the time between two polls still shows at the next poll, once.
// With nobody polling a tap is not kept: a poller that starts later sees the keys held then, not
// taps from before it started.
class KeyState {
public:
    void press(int scanCode) {
        if (!valid(scanCode)) return;
        bytes_[index(scanCode)] = 0x80;
        unpolled_[index(scanCode)] = latching_;
        letGo_[index(scanCode)] = false;
    }
    void release(int scanCode) {
        if (!valid(scanCode)) return;
        if (unpolled_[index(scanCode)])
            letGo_[index(scanCode)] = true;
        else
            bytes_[index(scanCode)] = 0;
    }
    void releaseAll() {
        bytes_.fill(0);
        unpolled_.fill(false);
        letGo_.fill(false);
    }
    // The state a poll reads; taps it has now seen are let go.
    std::array<std::uint8_t, KeyCount> poll() {
        const std::array<std::uint8_t, KeyCount> seen = bytes_;
        letGoTaps();
        return seen;
    }
    bool isDown(int scanCode) const { return valid(scanCode) && bytes_[index(scanCode)] != 0; }
    // Whether someone polls. When the last poller stops, the taps it did not see are let go.
    void setLatching(bool on) {
        if (!on) letGoTaps();
        latching_ = on;
    }

private:
    void letGoTaps() {
        for (size_t i = 0; i < bytes_.size(); ++i) {
            if (letGo_[i]) bytes_[i] = 0;
            unpolled_[i] = letGo_[i] = false;
        }
    }
    static bool valid(int scanCode) { return scanCode >= 0 && scanCode < KeyCount; }
    static size_t index(int scanCode) { return static_cast<size_t>(scanCode); }
    std::array<std::uint8_t, KeyCount> bytes_{};
    std::array<bool, KeyCount> unpolled_{};
    std::array<bool, KeyCount> letGo_{};
    bool latching_ = false;
};

} // namespace ovs
