#pragma once

#include <memory>

namespace ovs {

// Ends the program (the "Quitter" commands, the self-destruct), behind a seam so that tests can
// watch it happen without losing their process.
class Program {
public:
    virtual ~Program() = default;
    virtual void End() = 0;

    // Without a window system: leaves the event loop.
    static std::unique_ptr<Program> makeDefault();

protected:
    // From now on long waits give up.
    static void MarkEnding();
};

// Ends the program at once: no more waits, windows closed, the event loop left.
void EndProgram();
// True once the program is ending; long waits give up.
bool ProgramEnding();
// Forgets an earlier end: for tests, which play many games in one process.
void ResetProgramEnding();

} // namespace ovs
