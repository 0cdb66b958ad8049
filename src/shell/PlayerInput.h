#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// A player's hands for scripted play: clicks, drags and keys delivered to the real controls the way
// the window system delivers them.
namespace ovs::PlayerInput {

// A left click at `at` (in the control's pixels) on whatever shows there inside the control. The
// press gives the focus as a player's click would.
void Click(QWidget* control, QPoint at);
// Where a player clicks a control: its centre, or for a check box or a radio button the middle of
// its box and text (beyond them a click does nothing).
QPoint ClickPoint(QWidget* control);
void DoubleClick(QWidget* control, QPoint at);
// Press at `from`, move, and let go at `to`, all seen by the control under the press.
void Drag(QWidget* control, QPoint from, QPoint to);

// A key by its scan code: the keyboard watcher sees it held from the press to the release, and the
// control that has the focus (else `fallback`) receives it as typed.
void PressKey(int scanCode, QWidget* fallback);
void ReleaseKey(int scanCode, QWidget* fallback);
// Types `text` character by character into the control that has the focus (else `fallback`).
void Type(const QString& text, QWidget* fallback);

} // namespace ovs::PlayerInput
