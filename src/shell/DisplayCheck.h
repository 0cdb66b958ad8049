#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ovs {

// Whether the game can open a window before Qt tries: Qt stops the program (abort, status 134) when
// none of its display modules starts, with lines that do not say what to install. The game says it
// in one French line instead and ends with status 1.

// What the environment says of the desktop.
struct DisplayEnvironment {
    QString platform;   // QT_QPA_PLATFORM: Qt's display modules to try, in order, separated by ';'
    QString x11;        // DISPLAY
    QString wayland;    // WAYLAND_DISPLAY
    QString runtimeDir; // XDG_RUNTIME_DIR, where a Wayland server's socket is

    static DisplayEnvironment FromProcess();
};

struct DisplayChoice {
    // Why no window can open, in one French line; nothing when one can.
    std::optional<QString> problem;
    // Qt's display module to ask for when Qt would not find it by itself (a desktop that names only
    // a Wayland server); empty: Qt's own choice.
    QString platform;
};

// `plugins`: the keys of Qt's installed display modules ("xcb", "wayland", "offscreen"...).
// `answers`: whether a server listens on a local socket, a path or, with a leading '@', an abstract
// name.
DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, const QStringList& plugins,
                            const std::function<bool(const QString& socket)>& answers);

// The keys of Qt's display modules installed where Qt looks for them, read without loading them.
QStringList InstalledDisplayPlugins();

// Whether something accepts a connection on that local socket (see ChooseDisplay).
bool SocketAnswers(const QString& socket);

// The line for a Qt that stopped while starting its display anyway.
QString DisplayStartFailure(const DisplayEnvironment& environment);

} // namespace ovs
