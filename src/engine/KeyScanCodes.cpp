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

namespace BromEngine {

namespace {

std::array<QString, KeyCount> makeKeyNames() {
    std::array<QString, KeyCount> names;
    for (int i = 0; i < KeyCount; ++i)
        names[i] = i < 222 ? QStringLiteral("none") : QString();
    auto name = [&](int index, const char* text) {
        names[index] = QStringLiteral("Touche_") + QLatin1String(text);
    };

    for (int digit = 1; digit <= 9; ++digit)
        names[digit + 1] = QStringLiteral("Touche_%1").arg(digit);
    for (int f = 1; f <= 10; ++f)
        names[58 + f] = QStringLiteral("Touche_F%1").arg(f);
    // The letters are named after the French layout's keys at those places.
    // clang-format off
    const std::pair<int, const char*> others[] = {
        {1, "Echap"}, {11, "10"}, {12, "-"}, {13, "="}, {14, "Retour"}, {15, "TAB"},
        {16, "A"}, {17, "Z"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"},
        {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"}, {26, "["}, {27, "]"},
        {28, "Entrer"}, {29, "CtrlG"}, {30, "Q"}, {31, "S"}, {32, "D"}, {33, "F"},
        {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"}, {39, "M"},
        {40, "APOSTROPHE"}, {41, "AccentGrave"}, {42, "ChiftG"}, {43, "BACKSLASH"}, {44, "Z"}, {45, "W"},
        {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "?"}, {51, "COMMA"},
        {52, "PERIOD"}, {53, "SLASH"}, {54, "ChiftD"}, {55, "Multiplier"}, {56, "ALTG"}, {57, "Espace"},
        {58, "CAPSLOCK"}, {69, "NUMLOCK"}, {70, "SCROLLLOCK"}, {71, "NUMPAD7"}, {72, "NUMPAD8"}, {73, "NUMPAD9"},
        {74, "NUMPAD-"}, {75, "NUMPAD4"}, {76, "NUMPAD5"}, {77, "NUMPAD6"}, {78, "NUMPAD+"}, {79, "NUMPAD1"},
        {80, "NUMPAD2"}, {81, "NUMPAD3"}, {82, "NUMPAD0"}, {83, "NUMPAD."}, {84, "F14"}, {85, "F15"},
        {86, "F13"}, {87, "F11"}, {88, "F12"}, {91, "NUMPADCOMMA"}, {156, "NUMPADENTER"}, {157, "CtrlD"},
        {181, "NUMPAD/"}, {183, "SYSRQ"}, {184, "AltD"}, {199, "HOME"}, {200, "HAUT"}, {201, "PageHaut"},
        {203, "GAUCHE"}, {205, "DROITE"}, {207, "END"}, {208, "BAS"}, {209, "NEXT"}, {210, "INSERT"},
        {211, "DELETE"}, {219, "WindowsG"}, {220, "WindowsD"}, {221, "APPS"},
    };
    // clang-format on
    for (const auto& [index, text] : others)
        name(index, text);
    return names;
}

} // namespace

const std::array<QString, KeyCount> KeyNames = makeKeyNames();

} // namespace BromEngine

} // namespace ovs
