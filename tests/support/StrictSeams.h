#pragma once

#include "runtime/Dialogs.h"
#include "runtime/Program.h"
#include "runtime/Seam.h"

#include <gtest/gtest.h>

namespace ovs::test {

// What every test gets unless it installs its own: a message box, a prompt or the end of the
// program that the test did not script fails the test at once, with what the player would have
// seen, and answers so that nothing waits for a player who is not there.
class StrictDialogs : public Dialogs {
public:
    StrictDialogs() : scope_(*this) {}

    MsgResult MsgBox(const QString& text, MsgIcon, const QString& title, MsgButtons buttons) override {
        ADD_FAILURE() << "Unscripted message box \"" << title.toStdString() << "\": " << text.toStdString();
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString&) override {
        ADD_FAILURE() << "Unscripted prompt \"" << title.toStdString() << "\": " << prompt.toStdString();
        return std::nullopt;
    }

private:
    Seam<Dialogs>::Scoped scope_;
};

class StrictProgram : public Program {
public:
    StrictProgram() : scope_(*this) {}

    void End() override { ADD_FAILURE() << "Unscripted end of the program"; }

private:
    Seam<Program>::Scoped scope_;
};

} // namespace ovs::test
