#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Scripted play: a text file of player actions, one a line, that the game performs one after the
// other (regression runs, bug reports, the scenario tests). This part reads the file; the runner
// performs it on the real screens. A script comes with a bug report from anyone: it is read as
// hostile input, and every fault in it is one short line.
namespace ovs::ScriptPlay {

enum class Command { Wait, Key, Type, Click, DblClick, Drag, Select, Answer, Shot, Log, Quit };

struct Action {
    int line = 0; // in the file, from 1
    Command command = Command::Wait;
    qint64 ms = 0;            // wait
    QList<int> scanCodes;     // key: the keys pressed together
    QString control;          // click, dblclick, drag, select
    std::optional<QPoint> at; // click, dblclick: a point inside the control (its centre when unset)
    QPoint from, to;          // drag
    QString text;             // type, select, answer; the file of shot and log
};

// How long a `key` holds its keys, in game time.
inline constexpr qint64 KeyHoldMs = 100;
// The longest `wait`: three days of game time, more than any bug report needs and far from the
// game clock's overflow.
inline constexpr qint64 MaxWaitMs = 3LL * 24 * 60 * 60 * 1000;
// The largest script file read: some twenty thousand lines.
inline constexpr qint64 MaxScriptBytes = 1024 * 1024;

struct Script {
    std::vector<Action> actions;
};

struct Error {
    int line = 0; // 0: the file as a whole
    QString message;
    // One line for the terminal: "script line 7: ...", or "script: ..." for the file.
    QString text() const;
};

// Reads a script. Blank lines and lines starting with # are skipped. The first bad line gives an
// error naming it.
std::optional<Error> Parse(const QString& text, Script& script);

// Reads the script file (UTF-8), which must be a regular file of at most MaxScriptBytes, and
// parses it.
std::optional<Error> Load(const QString& path, Script& script);

// A piece of a script as an error line quotes it: in double quotes, cut after a few dozen
// characters, with control characters written out (a NUL as \x00) so that none ends or garbles
// the line.
QString Quote(const QString& text);

// A part of a longer script, started by a line "## Name" (a comment to Parse).
struct Phase {
    QString name;
    QStringList lines;
};

// Splits a script at its "## Name" lines; lines before the first such line are dropped.
QList<Phase> Phases(const QString& text);

} // namespace ovs::ScriptPlay
