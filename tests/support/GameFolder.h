#pragma once

#include "runtime/Dialogs.h"
#include "runtime/Seam.h"
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace ovs::test {

// Puts every piece of process-wide game state back as a fresh start of the program finds it: no
// current player, empty upgrade table, stock and fleet, no gate running, the program not ending,
// the desktop's display, no key held.
void ResetGameState();

// A fresh, empty program folder for one test, with the virtual clock back at 0 and the game's
// process-wide state reset (again when the folder goes).
class GameFolder {
public:
    GameFolder();
    ~GameFolder();

    QString path(const QString& relative = {}) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void makeDir(const QString& relative) const;
    // Save/amelio.ovss with one upgrade, available: enough for new players to be made.
    void writeCatalogue() const;

private:
    QString startFolder_;
    QTemporaryDir dir_;
};

// Every file under `folder` (hidden ones too) by its path from there, with its bytes.
QMap<QString, QByteArray> FilesUnder(const QString& folder);

// Records every message box and prompt, and answers them from a script. With the script used up,
// message boxes answer OK; a prompt the test did not script fails the test and is cancelled.
class RecordingDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        MsgIcon icon;
        QString title;
        MsgButtons buttons;
    };
    struct Prompted {
        QString text;
        QString title;
        QString defaultAnswer;
    };

    RecordingDialogs() : scope_(*this) {}

    MsgResult MsgBox(const QString& text, MsgIcon icon, const QString& title, MsgButtons buttons) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;

    std::deque<MsgResult> msgAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<Shown> messages;
    std::vector<Prompted> prompts;

private:
    Seam<Dialogs>::Scoped scope_;
};

} // namespace ovs::test
