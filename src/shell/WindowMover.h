#pragma once

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace ovs {

// Lets the player move a frameless window by dragging its top strip, as a title bar: the window
// system moves it (QWindow::startSystemMove, which X11 and Wayland desktops both offer), so that it
// goes where the desktop lets windows go. Not while the window covers the screen. Only the player's
// own pointer reaches it: scripts click the controls themselves.
class WindowMover : public QObject {
    Q_OBJECT
public:
    // The strip's height, in the scene's pixels.
    static constexpr int Strip = 16;
    // Starts the move; false when the window system cannot (the press then goes to the controls).
    using Move = std::function<bool(QWindow*)>;

    // `form` is a top-level window that has its native window already.
    explicit WindowMover(QWidget* form, Move move = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
    Move move_;
};

} // namespace ovs
