#include "runtime/Program.h"

#include "runtime/Seam.h"

#include <QApplication>
#include <QWidget>

namespace ovs {

namespace {
bool ending = false;

class QtProgram final : public Program {
public:
    void End() override {
        ending = true;
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(0);
    }
};
} // namespace

std::unique_ptr<Program> Program::makeDefault() {
    return std::make_unique<QtProgram>();
}

void EndProgram() {
    Seam<Program>::get().End();
}

bool ProgramEnding() {
    return ending;
}

void ResetProgramEnding() {
    ending = false;
}

} // namespace ovs
