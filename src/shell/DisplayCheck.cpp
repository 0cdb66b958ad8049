/*
 * Predicts, before Qt starts, whether a window can open and why not. ChooseDisplay takes the
 * modules from QT_QPA_PLATFORM or from DISPLAY and WAYLAND_DISPLAY, checks each against the
 * installed platform plugins and probes its server's socket through the `answers` callback. It
 * returns either a French error or a module name for the game to force; InstalledDisplayPlugins
 * and SocketAnswers supply its inputs from the real system, and DisplayStartFailure phrases the
 * message for a start that still fails.
 */
#include "shell/DisplayCheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ovs {

namespace {

const QString Prefix = QStringLiteral("OVS ne peut pas ouvrir de fenêtre : ");

// The module's name without its arguments ("xcb:foo" is xcb), in lower case as Qt compares them.
QString moduleName(const QString& entry) {
    // "XCB:foo " gives "xcb".
    return entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
}

QString waylandSocket(const DisplayEnvironment& environment) {
    // An empty WAYLAND_DISPLAY means wayland-0; an absolute name is used as it stands, any other
    // is joined to XDG_RUNTIME_DIR, and without that folder the empty result counts as no server.
    const QString name = environment.wayland.isEmpty() ? QStringLiteral("wayland-0") : environment.wayland;
    if (name.startsWith(QLatin1Char('/'))) return name;
    if (environment.runtimeDir.isEmpty()) return {};
    return environment.runtimeDir + QLatin1Char('/') + name;
}

// The display number of a local X server (":0", ":1.0", "unix:2"); nothing for a server elsewhere.
std::optional<QString> localX11Display(const QString& display) {
    // ":1.0" captures "1"; "host:0" does not match, so a remote server is never probed.
    static const QRegularExpression local(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(2);
}

// Why this module cannot open a window here, or nothing when it can.
std::optional<QString> moduleProblem(const QString& module, const DisplayEnvironment& environment,
                                     const QStringList& plugins,
                                     const std::function<bool(const QString&)>& answers) {
    // A missing plugin is reported before any server is probed.
    if (!plugins.contains(module)) {
        if (module.startsWith(QLatin1String("wayland")))
            return QStringLiteral("le module Wayland de Qt n'est pas installé (paquet qt6-wayland)");
        if (module == u"xcb")
            return QStringLiteral("le module X11 de Qt n'est pas installé (paquet qt6-qpa-plugins)");
        return QStringLiteral("Qt n'a pas de module d'affichage « %1 »").arg(module.left(40));
    }
    if (module.startsWith(QLatin1String("wayland"))) {
        const QString socket = waylandSocket(environment);
        // The message names the variable's value, or the default wayland-0.
        const QString named =
            environment.wayland.isEmpty() ? QStringLiteral("wayland-0") : environment.wayland;
        if (socket.isEmpty() || !answers(socket))
            return QStringLiteral("aucun serveur Wayland ne répond à WAYLAND_DISPLAY=%1").arg(named.left(60));
    } else if (module == u"xcb") {
        if (environment.x11.isEmpty())
            return QStringLiteral("aucun écran X11 n'est nommé (DISPLAY est vide)");
        if (const std::optional<QString> number = localX11Display(environment.x11)) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X") + *number;
            // The abstract socket "@/tmp/.X11-unix/X<n>" is tried first, then the file; either one
            // answering is enough.
            if (!answers(QLatin1Char('@') + socket) && !answers(socket))
                return QStringLiteral("aucun serveur X ne répond à DISPLAY=%1").arg(environment.x11.left(60));
        }
    }
    // Any other installed module, such as one with no server, is taken as working.
    return std::nullopt;
}

} // namespace

DisplayEnvironment DisplayEnvironment::FromProcess() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_RUNTIME_DIR")};
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, const QStringList& plugins,
                            const std::function<bool(const QString&)>& answers) {
    QStringList modules;
    // A QT_QPA_PLATFORM of blanks counts as unset.
    const bool chosen = !environment.platform.trimmed().isEmpty();
    if (chosen) {
        for (const QString& entry : environment.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            modules << moduleName(entry);
    } else {
        if (environment.x11.isEmpty() && environment.wayland.isEmpty()) {
            return {
                QStringLiteral("OVS a besoin d'un écran graphique, et ni DISPLAY ni WAYLAND_DISPLAY n'en "
                               "nomment un : lancez-le depuis un bureau, ou sur un écran virtuel avec "
                               "« xvfb-run -a ovs » (jeu installé) ou « xvfb-run -a ./play » (dossier des "
                               "sources)."),
                {}};
        }
        // Wayland is listed before X11.
        if (!environment.wayland.isEmpty()) modules << QStringLiteral("wayland");
        if (!environment.x11.isEmpty()) modules << QStringLiteral("xcb");
    }
    QStringList problems;
    QStringList working;
    for (const QString& module : modules) {
        if (const std::optional<QString> problem = moduleProblem(module, environment, plugins, answers)) {
            // The same problem is reported once, even when two entries give it.
            if (!problems.contains(*problem)) problems << *problem;
        } else {
            working << module;
        }
    }
    // Qt looks for a Wayland server only on a desktop that says it is one (XDG_SESSION_TYPE), and
    // then may not fall back on X11: where Wayland alone can open a window, the game asks for it.
    if (!working.isEmpty())
        return {std::nullopt,
                !chosen && working == QStringList{QStringLiteral("wayland")} ? working.first() : QString()};
    // No problem and nothing working happens only when QT_QPA_PLATFORM holds no entries, as with
    // ";;".
    if (problems.isEmpty())
        return {Prefix + QStringLiteral("QT_QPA_PLATFORM ne nomme aucun module d'affichage."), {}};
    // The marker goes on the last problem only.
    if (chosen) problems.last() += QStringLiteral(" (QT_QPA_PLATFORM)");
    return {Prefix + problems.join(QStringLiteral(" ; ")) + QLatin1Char('.'), {}};
}

QStringList InstalledDisplayPlugins() {
    QStringList folders;
    // Folders in this order: QT_QPA_PLATFORM_PLUGIN_PATH, the platforms folder of each
    // QT_PLUGIN_PATH entry, then Qt's own platforms folder.
    if (const QString folder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !folder.isEmpty())
        folders << folder;
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QPluginLoader plugin(dir.filePath(file));
            const QJsonArray names = plugin.metaData()
                                         .value(QLatin1String("MetaData"))
                                         .toObject()
                                         .value(QLatin1String("Keys"))
                                         .toArray();
            // Lower-cased to compare with moduleName's results; duplicates across folders are
            // removed below.
            for (const auto& name : names)
                keys << name.toString().toLower();
        }
    }
    keys.removeDuplicates();
    return keys;
}

bool SocketAnswers(const QString& socket) {
    const QByteArray path = socket.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must leave room in sun_path for a terminating zero, so a name exactly as long as
    // sun_path is refused.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    // For a file the length also counts the terminating zero; for an abstract name the leading '@'
    // becomes the zero byte and the length covers exactly its bytes.
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()));
    if (path.startsWith('@')) {
        address.sun_path[0] = '\0'; // an abstract name: no file, and its length counts exactly
    } else {
        ++length;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The connection only probes: it is closed at once, and any failure, from a missing file to a
    // refusal, counts as no answer.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return connected;
}

QString DisplayStartFailure(const DisplayEnvironment& environment) {
    QStringList named;
    // Only the variables that are set are named, each cut to 60 characters.
    if (!environment.platform.isEmpty())
        named << QStringLiteral("QT_QPA_PLATFORM=") + environment.platform.left(60);
    if (!environment.wayland.isEmpty())
        named << QStringLiteral("WAYLAND_DISPLAY=") + environment.wayland.left(60);
    if (!environment.x11.isEmpty()) named << QStringLiteral("DISPLAY=") + environment.x11.left(60);
    return Prefix +
           QStringLiteral("Qt n'a pu se relier à aucun écran (%1).").arg(named.join(QStringLiteral(", ")));
}

} // namespace ovs
