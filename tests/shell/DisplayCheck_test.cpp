/*
 * Tests how the game picks a display before Qt starts. ChooseDisplay takes the environment, the
 * installed Qt display plugins and a probe that says which sockets answer, and returns either a
 * one-line problem or a platform to ask Qt for. InstalledDisplayPlugins and SocketAnswers are
 * checked against the real system and a Unix socket bound here. A death test shows that a Qt fatal
 * start error, caught by DisplayStartGuard, ends the process with status 1 and the game's own
 * line.
 */
#include "shell/DisplayCheck.h"
#include "shell/DisplayStartGuard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ovs {
namespace {

TEST(DisplayCheck, SaysWhichPieceIsMissingOrWhichModuleToAskFor) {
    // Servers that answer: a Wayland compositor at /run/user/1000/wayland-0 and an X server on :0.
    const auto answers = [](const QString& socket) {
        return socket == "/run/user/1000/wayland-0" || socket == "@/tmp/.X11-unix/X0";
    };
    const QStringList everything{"xcb", "wayland", "offscreen"};
    const QStringList noWayland{"xcb", "offscreen"};
    const struct {
        DisplayEnvironment environment;
        QStringList plugins;
        // Matched as a substring, so a case can pin just the telling part of a longer message.
        const char* problem; // a part of the line, or nullptr for none
        // The platform expected back; empty means none is forced and Qt picks.
        const char* platform;
    } cases[] = {
        {{"", ":0", "", ""}, everything, nullptr, ""},
        {{"", ":0", "wayland-0", "/run/user/1000"}, noWayland, nullptr, ""}, // Qt falls back on X11
        {{"", "", "wayland-0", "/run/user/1000"}, everything, nullptr, "wayland"},
        {{"", "", "wayland-0", "/run/user/1000"}, noWayland, "paquet qt6-wayland", ""},
        {{"", "", "wayland-9", "/run/user/1000"}, everything, "WAYLAND_DISPLAY=wayland-9", ""},
        {{"", "", "wayland-0", ""}, everything, "WAYLAND_DISPLAY=wayland-0", ""}, // no runtime folder
        {{"", ":7", "", ""}, everything, "DISPLAY=:7", ""},
        {{"", ":7", "wayland-0", "/run/user/1000"}, everything, nullptr, "wayland"}, // X named, not there
        {{"", ":7", "wayland-9", "/run/user/1000"}, noWayland, "qt6-wayland) ; aucun serveur X", ""},
        {{"", "otherhost:0", "", ""}, everything, nullptr, ""}, // a remote server is Qt's to try
        {{"", "", "", ""}, everything, "xvfb-run -a ovs", ""},
        {{"offscreen", "", "", ""}, everything, nullptr, ""},
        {{"nosuch", ":0", "", ""}, everything, "« nosuch » (QT_QPA_PLATFORM)", ""},
        {{"wayland;xcb:foo=1", ":0", "wayland-9", "/run/user/1000"}, everything, nullptr, ""},
        {{"xcb", "", "", ""}, everything, "DISPLAY est vide", ""},
        {{";", ":0", "", ""}, everything, "aucun module", ""},
    };
    for (const auto& c : cases) {
        const DisplayChoice choice = ChooseDisplay(c.environment, c.plugins, answers);
        const std::string shown = (c.environment.platform + "|" + c.environment.x11 + "|" +
                                   c.environment.wayland + "|" + c.plugins.join(','))
                                      .toStdString();
        if (c.problem) {
            ASSERT_TRUE(choice.problem) << shown;
            EXPECT_TRUE(choice.problem->contains(QString::fromUtf8(c.problem)))
                << shown << ": " << choice.problem->toStdString();
            // Each problem must fit on a single line.
            EXPECT_FALSE(choice.problem->contains('\n')) << shown;
        } else {
            EXPECT_FALSE(choice.problem) << shown << ": " << choice.problem.value_or("").toStdString();
        }
        EXPECT_EQ(choice.platform, c.platform) << shown;
    }
}

TEST(DisplayCheck, FindsQtsDisplayModulesAndListeningSockets) {
    EXPECT_TRUE(InstalledDisplayPlugins().contains("offscreen")); // what the tests run on

    QTemporaryDir folder;
    const QString path = folder.filePath("server");
    EXPECT_FALSE(SocketAnswers(path));
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    // address was zero-initialised and strncpy copies at most one byte less than sun_path, so the
    // path always stays terminated.
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(server, 1), 0);
    EXPECT_TRUE(SocketAnswers(path));
    ::close(server);
    // Closing the listener leaves the socket file on disk, but a connection to it no longer
    // succeeds.
    EXPECT_FALSE(SocketAnswers(path)) << "a socket left behind by a server that stopped";
    EXPECT_FALSE(SocketAnswers("@" + path));
    // A path of 200 characters is longer than sun_path can hold.
    EXPECT_FALSE(SocketAnswers(QString(200, 'x')));
}

// Qt stops the program when no display module starts: the game's line and status 1 instead of an
// abort, and nothing of Qt's own.
TEST(DisplayCheckDeathTest, AQtThatCannotStartItsDisplayEndsTheGameWithItsLine) {
    // The threadsafe style runs the death test in a fresh copy of the test program instead of a
    // fork of this threaded one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DisplayStartGuard guard(DisplayStartFailure({"", "", "wayland-9", "/run/user/1000"}));
            qWarning("qt.qpa.wayland: Failed to create wl_display");
            qFatal("This application failed to start because no Qt platform plugin could be initialized.");
        },
        ::testing::ExitedWithCode(1),
        "(^|\n)OVS ne peut pas ouvrir de fenêtre : [^\n]*WAYLAND_DISPLAY=wayland-9[^\n]*\n$");
}

} // namespace
} // namespace ovs
