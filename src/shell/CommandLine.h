#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ovs {

// What the game's command line asks for. It is read before anything opens a window, so that --help
// and --version answer on a machine without a display.
struct CommandLine {
    enum class Action {
        Play,    // start the game, with the options below
        Help,    // print the usage on stdout, exit 0
        Version, // print the version on stdout, exit 0
        Refuse,  // print `error` and the usage on stderr, exit 2
    };
    Action action = Action::Play;
    std::optional<QString> script; // --script FILE
    bool virtualClock = false;     // --virtual-clock, only with --script
    QString error;                 // why a command line is refused, in French
};

// `arguments` as main receives them, the program's name first.
CommandLine ReadCommandLine(const QStringList& arguments);

// Every option, one a line, as `ovs --help` prints it.
QString UsageText();

// "ovs 1.0.<revision>", as `ovs --version` prints it.
QString VersionText();

} // namespace ovs
