#include "media/SoundServerProbe.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ovs {

namespace {

void putU32(QByteArray& bytes, quint32 value) {
    char be[4];
    qToBigEndian(value, be);
    bytes.append(be, 4);
}

// The first request of the sound server's protocol: AUTH, with the session's cookie when there is
// one. Whatever the server thinks of the cookie, a live server answers it, or hangs up.
QByteArray authRequest() {
    QByteArray cookie(256, '\0');
    const QByteArray home = qgetenv("HOME");
    QFile file(QFile::decodeName(home) + QStringLiteral("/.config/pulse/cookie"));
    if (!home.isEmpty() && file.open(QIODevice::ReadOnly)) cookie = file.read(256).leftJustified(256, '\0');
    QByteArray payload;
    const auto u32 = [&payload](quint32 value) {
        payload.append('L');
        putU32(payload, value);
    };
    u32(8);  // AUTH
    u32(1);  // the request's tag
    u32(13); // the oldest version that every server still speaks
    payload.append('x');
    putU32(payload, 256);
    payload.append(cookie);
    QByteArray packet;
    putU32(packet, static_cast<quint32>(payload.size()));
    putU32(packet, 0xFFFFFFFFu); // the control channel
    putU32(packet, 0);
    putU32(packet, 0);
    putU32(packet, 0);
    return packet + payload;
}

// Waits for `events` on the socket until the deadline.
bool ready(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd wanted{fd, events, 0};
        const int waited = ::poll(&wanted, 1, static_cast<int>(deadline.remainingTime()));
        if (waited < 0 && errno == EINTR) continue;
        return waited > 0 && (wanted.revents & (events | POLLHUP | POLLERR));
    }
}

} // namespace

QString SoundServerSocket() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) runtime = QStringLiteral("/run/user/%1").arg(::getuid());
    return runtime + QStringLiteral("/pulse/native");
}

bool SoundServerAnswers(const QString& socket, int limitMs) {
    const QByteArray path = QFile::encodeName(socket);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const QDeadlineTimer deadline(limitMs);
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        (errno == EINPROGRESS && ready(fd, POLLOUT, deadline))) {
        const QByteArray request = authRequest();
        // Any reaction counts, a reply or the connection closed: only a stuck server says nothing.
        const ssize_t sent =
            ::send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL);
        if (sent == request.size())
            answered = ready(fd, POLLIN, deadline);
        else // it hung up first: the kernel says so as a broken pipe, a reset or a lost connection
            answered = sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    }
    ::close(fd);
    return answered;
}

} // namespace ovs
