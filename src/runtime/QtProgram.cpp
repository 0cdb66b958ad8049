#include "runtime/QtProgram.h"

#include <cstdio>
#include <cstdlib>

namespace ovs {

namespace {

// Leaving the process is the only way to stop at once from inside nested waits: leaving the event
// loop would let every interrupted handler resume, and unwinding through the window system's event
// dispatch is not possible. Every save is complete and closed by then.
class QtProgram final : public Program {
public:
    void End() override {
        MarkEnding();
        std::fflush(nullptr);
        std::_Exit(0);
    }
};

} // namespace

std::unique_ptr<Program> MakeQtProgram() {
    return std::make_unique<QtProgram>();
}

} // namespace ovs
