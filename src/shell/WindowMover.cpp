/*
 * Turns a left press in a frameless window's top Strip pixels into a window-system move, through
 * an event filter on the form's native window.
 */
#include "shell/WindowMover.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ovs {

WindowMover::WindowMover(QWidget* form, Move move) : QObject(form), form_(form), move_(std::move(move)) {
    // The default asks the window system; a test can pass its own Move.
    if (!move_) move_ = [](QWindow* window) { return window->startSystemMove(); };
    // Without a native window no filter is installed and nothing moves.
    if (QWindow* window = form->windowHandle()) window->installEventFilter(this);
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || form_->isFullScreen()) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    // y is in window coordinates: with Strip 16, y 15 moves, y 16 goes to the controls.
    if (press->button() != Qt::LeftButton || press->position().y() >= Strip) return false;
    // The press is consumed only when the move started.
    return move_(static_cast<QWindow*>(watched));
}

} // namespace ovs
