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

// Which keys are down, by scan code. A key counts as held from its press to its release.
class KeyState {
public:
    void press(int scanCode) { set(scanCode, 0x80); }
    void release(int scanCode) { set(scanCode, 0); }
    void releaseAll() { bytes_.fill(0); }
    bool isDown(int scanCode) const {
        return scanCode >= 0 && scanCode < KeyCount && bytes_[static_cast<size_t>(scanCode)] != 0;
    }
    const std::array<std::uint8_t, KeyCount>& bytes() const { return bytes_; }

private:
    void set(int scanCode, std::uint8_t value) {
        if (scanCode >= 0 && scanCode < KeyCount) bytes_[static_cast<size_t>(scanCode)] = value;
    }
    std::array<std::uint8_t, KeyCount> bytes_{};
};

} // namespace ovs
