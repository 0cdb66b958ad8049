#pragma once

#include "GameProcess.h"

#include <QByteArray>

struct xcb_connection_t;

namespace ovs::bench {

// Watches this display from outside the programs it measures: when a program's first window is
// mapped, and when its first picture is on the screen (the middle of the screen changes).
class ScreenWatch {
public:
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // False without a display to watch.
    bool ok() const { return connection_ != nullptr; }

    // What the middle of the screen shows before a start; a program's picture is what differs.
    void remember();

    struct FirstPicture {
        double mappedMs = -1;  // real time from the start to the first window mapped
        double paintedMs = -1; // to its first picture on the screen
        double cpuMs = -1;     // the program's CPU time by then
    };
    // Waits at most `timeoutMs` for `child`'s first window and its picture.
    FirstPicture waitFirstPicture(const Child& child, int timeoutMs);
    // Waits until the screen shows what it showed before the start (the program's windows gone).
    void waitCleared(int timeoutMs);

private:
    QByteArray middle();

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned backdrop_ = 0;
    int width_ = 0;
    int height_ = 0;
    QByteArray before_;
};

} // namespace ovs::bench
