#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ovs::test {

// A key event as the X server delivers it: the X keycode travels as the native scan code.
inline void sendX11Key(QWidget* target, QEvent::Type type, quint32 keycode, bool autoRepeat = false) {
    QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, keycode, 0, 0, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

// X keycodes of the keys the tests use (evdev number + 8).
namespace X11Key {
inline constexpr quint32 Escape = 9, Q = 24, Return = 36, ControlL = 37, F1 = 67, F2 = 68, KeypadEnter = 104,
                         ControlR = 105, AltR = 108, Left = 113, Down = 116, Delete = 119, SuperL = 133,
                         Menu = 135, Wake = 151;
}

} // namespace ovs::test
