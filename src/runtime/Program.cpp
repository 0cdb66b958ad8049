/*
 * One file-wide flag records the end: EndProgram sets it, asks the installed Program to end, and
 * throws ProgramEnded when End returns.
 */
#include "runtime/Program.h"

#include "runtime/Seam.h"

#include <QCoreApplication>

namespace ovs {

namespace {
bool ending = false;

class CoreProgram final : public Program {
public:
    void End() override {
        MarkEnding();
        QCoreApplication::exit(0);
    }
};
} // namespace

std::unique_ptr<Program> Program::makeDefault() {
    return std::make_unique<CoreProgram>();
}

void Program::MarkEnding() {
    ending = true;
}

void EndProgram() {
    // Set here as well, so ProgramEnding is true even for a Program whose End does not mark it.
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
