#pragma once

#include <memory>

namespace ovs {

// Ends the program (the "Quitter" commands, the self-destruct), behind a seam so that tests can
// watch it happen without losing their process.
class Program {
public:
    virtual ~Program() = default;
    // The real program leaves the process here and never returns. A program that returns (a
    // test's) has EndProgram throw ProgramEnded instead.
    virtual void End() = 0;

    // Without a window system: leaves the event loop.
    static std::unique_ptr<Program> makeDefault();

protected:
    // From now on long waits give up.
    static void MarkEnding();
};

// What EndProgram throws when the program's End returned: it unwinds every handler and every wait
// between the end and whoever started the game, so nothing that was interrupted carries on.
struct ProgramEnded {};

// Ends the program at once, even from inside nested waits: no interrupted handler resumes, no
// timer or event runs any more. Never returns.
[[noreturn]] void EndProgram();
// True once the program is ending.
bool ProgramEnding();
// Forgets an earlier end: for tests, which play many games in one process.
void ResetProgramEnding();

} // namespace ovs
