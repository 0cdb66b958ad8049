#pragma once

#include "runtime/Program.h"
#include "runtime/Seam.h"
#include "shell/Module_Res.h"

#include <QStringList>

namespace ovs::test {

// Lets the game end during a test: the end is counted, and the ProgramEnded that EndProgram throws
// unwinds every handler and wait up to the test, which catches it where it started the game.
class EndingProgram : public Program {
public:
    EndingProgram() : scope_(*this) {}
    ~EndingProgram() override { ResetProgramEnding(); }

    void End() override { ++ends; }
    int ends = 0;

private:
    Seam<Program>::Scoped scope_;
};

// A desktop of a given size that logs the modes asked of it ("1024x768x24") and takes them.
class FakeDisplay : public DisplaySettings {
public:
    explicit FakeDisplay(DisplayMode mode = {1280, 1024, 24}) : mode(mode), scope_(*this) {
        Module_Res::Reset();
    }
    ~FakeDisplay() override { Module_Res::Reset(); }

    DisplayMode Current() override { return mode; }
    void Change(const DisplayMode& wanted) override {
        changes << QStringLiteral("%1x%2x%3").arg(wanted.width).arg(wanted.height).arg(wanted.depth);
        mode = wanted;
    }

    DisplayMode mode;
    QStringList changes;

private:
    Seam<DisplaySettings>::Scoped scope_;
};

} // namespace ovs::test
