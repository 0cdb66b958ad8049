#include "media/SoundServerProbe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace ovs {
namespace {

// A socket where a sound server would listen, that takes connections.
int listenAt(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A live server answers the first request (or hangs up on it); a stuck one takes the connection and
// says nothing, and costs the game no more than the limit.
TEST(SoundServerProbe, OnlyAServerThatAnswersInTimeCounts) {
    QTemporaryDir runtime;
    const QString socket = runtime.path() + "/native";
    EXPECT_FALSE(SoundServerAnswers(socket, 100)) << "no server";

    const int server = listenAt(socket);
    ASSERT_GE(server, 0);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(SoundServerAnswers(socket, 100)) << "a stuck server";
    EXPECT_LT(waited.elapsed(), 2000);

    ::close(::accept(server, nullptr, nullptr)); // the connection it never answered
    std::thread answering([server] {
        const int client = ::accept(server, nullptr, nullptr);
        char request[512];
        if (::recv(client, request, sizeof request, 0) > 0) ::send(client, "reply", 5, MSG_NOSIGNAL);
        ::close(client);
    });
    EXPECT_TRUE(SoundServerAnswers(socket, 5000));
    answering.join();
    // Whether it hangs up before or after the request is sent is a race: run it often enough to see both.
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::thread refusing([server] { ::close(::accept(server, nullptr, nullptr)); });
        EXPECT_TRUE(SoundServerAnswers(socket, 5000)) << "a server that hangs up is alive too";
        refusing.join();
    }
    ::close(server);
}

} // namespace
} // namespace ovs
