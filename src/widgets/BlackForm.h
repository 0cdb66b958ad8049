#pragma once

#include <QString>

class QWidget;

namespace ovs {

// The game's full-screen forms: borderless, black behind their centred panel, with a caption.
void SetUpBlackForm(QWidget* form, const QString& caption);

// Puts a form that is showing on the screen now, drawn, before the work that follows it: the window
// system is given a moment (a second at most) to show it. The player's input waits meanwhile.
void ShowNow(QWidget* form);

} // namespace ovs
