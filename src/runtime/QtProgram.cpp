#include "runtime/QtProgram.h"

#include <QApplication>
#include <QWidget>

namespace ovs {

namespace {

class QtProgram final : public Program {
public:
    void End() override {
        MarkEnding();
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(0);
    }
};

} // namespace

std::unique_ptr<Program> MakeQtProgram() {
    return std::make_unique<QtProgram>();
}

} // namespace ovs
