#include "engine/BromKeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <map>

namespace ovs::BromEngine {

namespace {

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

std::map<int, std::function<void()>>& followers() {
    static std::map<int, std::function<void()>> all;
    return all;
}

void keysChanged() {
    // A copy: a follower may stop following, or another start, meanwhile.
    const std::map<int, std::function<void()>> now = followers();
    for (const auto& [number, changed] : now)
        if (followers().count(number)) changed();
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
            keysChanged();
            break;
        }
        case QEvent::ApplicationDeactivate:
            ReleaseAllKeys();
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
    keysChanged();
}

int FollowKeys(std::function<void()> changed) {
    static int last = 0;
    followers().emplace(++last, std::move(changed));
    return last;
}

void StopFollowingKeys(int follower) {
    followers().erase(follower);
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
