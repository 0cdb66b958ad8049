#include "engine/BromKeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <algorithm>

namespace ovs::BromEngine {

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

// Scan codes for key events that carry no native keycode (Qt's own test events, platforms without
// XKB keycodes). Only keys whose place does not depend on the layout.
int scanCodeFromQtKey(const QKeyEvent& event) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F10) return 59 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape:
        return 1;
    case Qt::Key_Backspace:
        return 14;
    case Qt::Key_Tab:
        return 15;
    case Qt::Key_Return:
        return 28;
    case Qt::Key_Enter:
        return keypad ? 156 : 28;
    case Qt::Key_Control:
        return 29;
    case Qt::Key_Shift:
        return 42;
    case Qt::Key_Alt:
        return 56;
    case Qt::Key_Space:
        return 57;
    case Qt::Key_CapsLock:
        return 58;
    case Qt::Key_F11:
        return 87;
    case Qt::Key_F12:
        return 88;
    case Qt::Key_Home:
        return 199;
    case Qt::Key_Up:
        return 200;
    case Qt::Key_PageUp:
        return 201;
    case Qt::Key_Left:
        return 203;
    case Qt::Key_Right:
        return 205;
    case Qt::Key_End:
        return 207;
    case Qt::Key_Down:
        return 208;
    case Qt::Key_PageDown:
        return 209;
    case Qt::Key_Insert:
        return 210;
    case Qt::Key_Delete:
        return 211;
    default:
        return -1;
    }
}

KeyState& state() {
    static KeyState keys;
    return keys;
}

// Watches every key event of the application. Auto-repeat is left out so that a held key stays
// held; losing the focus to another program releases everything, since its releases never come.
class KeyEventFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) break;
            const int scanCode =
                key->nativeScanCode() != 0 ? ScanCodeFromX11(key->nativeScanCode()) : scanCodeFromQtKey(*key);
            if (seenBefore(event->type(), scanCode, key->timestamp())) break;
            if (event->type() == QEvent::KeyPress)
                state().press(scanCode);
            else
                state().release(scanCode);
            break;
        }
        case QEvent::ApplicationDeactivate:
            state().releaseAll();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A key event that a control ignores goes on to its parents, and this filter sees it again at
    // each of them, possibly after a long wait run inside it (Entrée on the roster runs the whole
    // loading, during which the key is let go): the press must not count a second time. Events
    // stamped with a time (the window system's, scripted play's) count once; unstamped ones always.
    bool seenBefore(QEvent::Type type, int scanCode, quint64 timestamp) {
        if (timestamp == 0) return false;
        const Seen event{type, scanCode, timestamp};
        if (std::find(seen_.begin(), seen_.end(), event) != seen_.end()) return true;
        seen_[next_] = event;
        next_ = (next_ + 1) % seen_.size();
        return false;
    }

    struct Seen {
        QEvent::Type type = QEvent::None;
        int scanCode = -1;
        quint64 timestamp = 0;
        bool operator==(const Seen&) const = default;
    };
    std::array<Seen, 16> seen_{};
    std::size_t next_ = 0;
};

} // namespace

const std::array<QString, KeyCount> KeyNames = makeKeyNames();

bool InitKeyboard() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return false;
    static QPointer<QObject> filter;
    if (!filter) {
        filter = new KeyEventFilter(application);
        application->installEventFilter(filter);
    }
    return true;
}

QString ReadKeys() {
    const std::array<std::uint8_t, KeyCount> held = state().poll();
    QString keys;
    for (size_t i = 0; i <= 221; ++i)
        if (held[i] != 0 && KeyNames[i] != QLatin1String("none"))
            keys += QStringLiteral(" [") + KeyNames[i] + QLatin1Char(']');
    return keys;
}

void ReleaseAllKeys() {
    state().releaseAll();
}

namespace {
int& watchers() {
    static int count = 0;
    return count;
}
} // namespace

void WatcherStarted() {
    if (++watchers() == 1) state().setLatching(true);
}

void WatcherStopped() {
    if (watchers() > 0 && --watchers() == 0) state().setLatching(false);
}

} // namespace ovs::BromEngine
