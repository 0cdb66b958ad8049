/*
 * Times a child program's start-up from outside it, through an XCB connection to the display. The
 * constructor covers the chosen screen with an override-redirect window in a fixed colour and
 * subscribes to the root's substructure events. remember() drops pending events and samples an 8x8
 * block in the middle of the screen. waitFirstPicture() then polls for the first map notification
 * and for that block to differ from the sample. waitCleared() waits for the block to match the
 * sample again. Every call after the constructor needs ok() to be true, and remember() comes
 * before each wait.
 */
#include "ScreenWatch.h"

#include <QElapsedTimer>
#include <cstdlib>
#include <ctime>
#include <xcb/xcb.h>

namespace ovs::bench {

namespace {

constexpr int Block = 8; // the square of pixels looked at, in the middle of the screen
// The backdrop under the programs: a colour no window of theirs shows, so that a window mapped but
// not drawn yet (its background left as it was) is told from one drawn black.
constexpr uint32_t Backdrop = 0xFF00FE;

void napMicroseconds(long us) {
    // tv_nsec must stay under one second; the callers pass 1000 and 2000.
    const timespec nap{0, us * 1000};
    nanosleep(&nap, nullptr);
}

} // namespace

ScreenWatch::ScreenWatch() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // On any failure connection_ stays null, so ok() is false.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen number xcb_connect reported: DISPLAY :0.1 gives 1, so one screen is
    // skipped.
    for (int k = 0; k < screenNumber && screens.rem; ++k)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = screens.data->root;
    width_ = screens.data->width_in_pixels;
    height_ = screens.data->height_in_pixels;
    backdrop_ = xcb_generate_id(connection_);
    // The values follow the order of their mask bits, back pixel then override redirect, which
    // keeps a window manager from decorating or moving the backdrop.
    const uint32_t backdrop[] = {Backdrop, 1};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, backdrop_, root_, 0, 0, uint16_t(width_),
                      uint16_t(height_), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screens.data->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, backdrop);
    xcb_map_window(connection_, backdrop_);
    // Substructure notify on the root yields a MapNotify for each top-level window that is mapped.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

ScreenWatch::~ScreenWatch() {
    if (!connection_) return;
    xcb_destroy_window(connection_, backdrop_);
    xcb_disconnect(connection_);
}

QByteArray ScreenWatch::middle() {
    // On 1280 x 1024 the block starts at (636, 508). Planes ~0u reads every bit of each pixel.
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(width_ / 2 - Block / 2),
                      int16_t(height_ / 2 - Block / 2), Block, Block, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
    // An empty result differs from a non-empty sample, so it also counts as a change.
    if (!reply) return {};
    const QByteArray pixels(reinterpret_cast<const char*>(xcb_get_image_data(reply)),
                            xcb_get_image_data_length(reply));
    std::free(reply);
    return pixels;
}

void ScreenWatch::remember() {
    // Events of earlier programs are of no interest.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
    before_ = middle();
}

ScreenWatch::FirstPicture ScreenWatch::waitFirstPicture(const Child& child, int timeoutMs) {
    FirstPicture seen;
    // Ends at the timeout, counted from the child's start, or when the child exits; anything not
    // seen stays -1.
    while (child.elapsedMs() < timeoutMs && child.running()) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Masking with 0x7f clears the bit that marks events sent by other clients.
            // Override-redirect maps, such as the backdrop's, are not counted.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && seen.mappedMs < 0 &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect)
                seen.mappedMs = child.elapsedMs();
            std::free(event);
        }
        // A change counts only after a map, so a screen change before the child's window appears
        // is not taken as its picture.
        if (seen.mappedMs >= 0 && middle() != before_) {
            seen.paintedMs = child.elapsedMs();
            seen.cpuMs = child.cpuMs();
            return seen;
        }
        napMicroseconds(1000);
    }
    return seen;
}

void ScreenWatch::waitCleared(int timeoutMs) {
    QElapsedTimer since;
    since.start();
    // Returns at the timeout even if the screen still differs.
    while (since.elapsed() < timeoutMs && middle() != before_)
        napMicroseconds(2000);
}

} // namespace ovs::bench
