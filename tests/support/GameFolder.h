#pragma once

#include "runtime/Dialogs.h"
#include "runtime/Seam.h"
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace ovs::test {

// A fresh, empty program folder for one test, with the virtual clock back at 0.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();

    QString path(const QString& relative = {}) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void makeDir(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

// Records every message box and prompt, and answers them from a script. With the script used up,
// message boxes answer OK and prompts are cancelled.
class RecordingDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        MsgIcon icon;
        QString title;
        MsgButtons buttons;
    };

    RecordingDialogs() : scope_(*this) {}

    MsgResult MsgBox(const QString& text, MsgIcon icon, const QString& title, MsgButtons buttons) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;

    std::deque<MsgResult> msgAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<Shown> messages;
    QStringList prompts;

private:
    Seam<Dialogs>::Scoped scope_;
};

} // namespace ovs::test
