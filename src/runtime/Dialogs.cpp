#include "runtime/Dialogs.h"

#include "runtime/Seam.h"

#include <QtGlobal>

namespace ovs {

namespace {

// A program that installed no dialogs has nobody to answer them: showing one is a fault of the
// program, stopped at once with the text it would have shown.
class NoDialogs final : public Dialogs {
public:
    MsgResult MsgBox(const QString& text, MsgIcon, const QString& title, MsgButtons) override {
        qFatal("Message box with no dialogs installed: %s: %s", qUtf8Printable(title), qUtf8Printable(text));
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString&) override {
        qFatal("Prompt with no dialogs installed: %s: %s", qUtf8Printable(title), qUtf8Printable(prompt));
    }
};

} // namespace

std::unique_ptr<Dialogs> Dialogs::makeDefault() {
    return std::make_unique<NoDialogs>();
}

MsgResult MsgBox(const QString& text, MsgIcon icon, const QString& title, MsgButtons buttons) {
    return Seam<Dialogs>::get().MsgBox(text, icon, title, buttons);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) {
    return Seam<Dialogs>::get().InputBox(prompt, title, defaultAnswer);
}

} // namespace ovs
