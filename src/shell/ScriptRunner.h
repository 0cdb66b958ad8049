#pragma once

#include "runtime/Dialogs.h"
#include "runtime/Seam.h"
#include "shell/ControlFinder.h"
#include "shell/ScriptPlay.h"

#include <QDir>
#include <deque>

namespace ovs {

// What stops a script: the line it names and why. Shown as one line, "script line 7: ...".
using ScriptError = ScriptPlay::Error;

// Performs a script on the running game: each action at its time on the game clock, so actions
// land inside the game's waits exactly as a player's would (a click during the loading, a key
// during a chevron's spin). It also answers the game's message boxes and prompts from the
// script's `answer` lines.
class ScriptRunner : public QObject, private Dialogs {
    Q_OBJECT
public:
    // `folder` is where the script's file names start from. With `virtualClock` the game runs on
    // the virtual clock, and a message box the script did not answer is an error.
    ScriptRunner(ScriptPlay::Script script, const QDir& folder, bool virtualClock);
    ~ScriptRunner() override;

    // An error leaves the process at once with status 2 (the game); otherwise (tests) the script
    // stops there, the game's handler goes on with a cancelled box, and RunVirtualClock returns 2.
    void setExitOnError(bool exit) { exitOnError_ = exit; }

    // Schedules the first action for now on the game clock.
    void Start();
    // On the virtual clock: moves the game's time on until the script is done or the game has
    // ended. 0 when the script ran through or the game ended, 2 after a script error.
    int RunVirtualClock();

    bool Done() const { return finished_; }
    bool GameEnded() const { return gameEnded_; }
    const std::optional<ScriptError>& Error() const { return error_; }

private:
    // Performs actions from `index` on until one takes game time.
    void performFrom(std::size_t index);
    void perform(const ScriptPlay::Action& action);
    // Reports the error of the current line and stops the script.
    void fail(const QString& message);
    // The showing control of that name, or null after failing.
    QWidget* control(const QString& name);
    // The point in the control (its centre when unset), or nothing after failing.
    std::optional<QPoint> pointIn(QWidget* control, const std::optional<QPoint>& at);
    void select(QWidget* control, const QString& text);
    void quit();
    QString outputPath(const QString& file) const;

    MsgResult MsgBox(const QString& text, MsgIcon icon, const QString& title, MsgButtons buttons) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;

    ScriptPlay::Script script_;
    QDir folder_;
    bool virtualClock_;
    bool exitOnError_ = true;
    bool finished_ = false;
    int currentLine_ = 0;
    qint64 nextActionAt_ = 0; // on the game clock
    bool gameEnded_ = false;
    std::optional<ScriptError> error_;
    ControlFinder finder_;
    std::deque<ScriptPlay::Action> answers_;
    Dialogs& previousDialogs_; // the real boxes, for what a real-clock script leaves unanswered
    Seam<Dialogs>::Scoped dialogsScope_;
};

} // namespace ovs
