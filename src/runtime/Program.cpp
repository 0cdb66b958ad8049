#include "runtime/Program.h"

#include "runtime/Seam.h"

#include <cstdio>
#include <cstdlib>

namespace ovs {

namespace {
bool ending = false;

// Leaving the process is the only way to stop at once from inside nested waits: unwinding through
// the window system's event dispatch is not possible. Every save is complete and closed by then.
class ProcessProgram final : public Program {
public:
    void End() override {
        std::fflush(nullptr);
        std::_Exit(0);
    }
};
} // namespace

std::unique_ptr<Program> Program::makeDefault() {
    return std::make_unique<ProcessProgram>();
}

void EndProgram() {
    ending = true;
    Seam<Program>::get().End();
    throw ProgramEnded{};
}

bool ProgramEnding() {
    return ending;
}

void ResetProgramEnding() {
    ending = false;
}

} // namespace ovs
