#include "engine/KeyScanCodes.h"

namespace ovs {

namespace {

// evdev number of an extended key -> its DirectInput scan code.
struct Extended {
    quint32 evdev;
    int scanCode;
};

constexpr Extended ExtendedKeys[] = {
    {96, 156},  // keypad Enter
    {97, 157},  // right Ctrl
    {98, 181},  // keypad /
    {99, 183},  // Print Screen / SysRq
    {100, 184}, // right Alt (AltGr)
    {102, 199}, // Home
    {103, 200}, // Up
    {104, 201}, // Page Up
    {105, 203}, // Left
    {106, 205}, // Right
    {107, 207}, // End
    {108, 208}, // Down
    {109, 209}, // Page Down
    {110, 210}, // Insert
    {111, 211}, // Delete
    {116, 222}, // Power
    {117, 141}, // keypad =
    {119, 197}, // Pause
    {121, 179}, // keypad ,
    {125, 219}, // left Windows
    {126, 220}, // right Windows
    {127, 221}, // Menu (Apps)
    {142, 223}, // Sleep
    {143, 227}, // Wake
};

// X keycodes are evdev numbers + 8; evdev 1 (Escape) to 88 (F12) are the set-1 codes themselves.
constexpr quint32 X11Offset = 8;
constexpr quint32 LastOrdinaryEvdev = 88;

} // namespace

int ScanCodeFromX11(quint32 keycode) {
    if (keycode <= X11Offset) return -1;
    const quint32 evdev = keycode - X11Offset;
    if (evdev <= LastOrdinaryEvdev) return static_cast<int>(evdev);
    for (const Extended& key : ExtendedKeys)
        if (key.evdev == evdev) return key.scanCode;
    return -1;
}

} // namespace ovs
