#pragma once

#include <QString>
#include <QStringList>

// The hidden command line under the event log: a few words typed there speed research up, open
// the gate room, or print a help text. Only exact commands answer.
namespace ovs::CheatConsole {

enum class Effect { None, FastResearch, NormalResearch, OpenGate };

inline constexpr int FastResearchMs = 10;
inline constexpr int NormalResearchMs = 1000;

struct Answer {
    Effect effect = Effect::None;
    // Log lines written at once, then after a pause of `pauseMs` (0: no pause) the others.
    QStringList lines;
    int pauseMs = 0;
    QStringList linesAfterPause;
};

// The answer to the typed text, compared in lower case without the blanks around it. Text that is
// no command gets an empty answer.
Answer Interpret(const QString& typed);

} // namespace ovs::CheatConsole
