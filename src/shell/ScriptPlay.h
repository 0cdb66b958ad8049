#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Scripted play: a text file of player actions, one a line, that the game performs one after the
// other (regression runs, bug reports, the scenario tests). This part reads the file; the runner
// performs it on the real screens.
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

struct Script {
    std::vector<Action> actions;
};

struct Error {
    int line = 0;
    QString message;
};

// Reads a script. Blank lines and lines starting with # are skipped. The first bad line gives an
// error naming it.
std::optional<Error> Parse(const QString& text, Script& script);

// A part of a longer script, started by a line "## Name" (a comment to Parse).
struct Phase {
    QString name;
    QStringList lines;
};

// Splits a script at its "## Name" lines; lines before the first such line are dropped.
QList<Phase> Phases(const QString& text);

} // namespace ovs::ScriptPlay
