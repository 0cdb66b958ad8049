/*
 * Plays a parsed script against the live game by chaining its actions through the game Scheduler:
 * Start queues performFrom(0), and each performFrom call queues the next one at the time its
 * action needs, so the game's own timers and waits run between actions. perform turns one action
 * into PlayerInput calls on controls found by finder_, or into a screenshot, a log dump or a quit.
 * Every failure goes through fail, which keeps the first error only and either exits the process
 * or sets finished_, the flag that performFrom and RunVirtualClock both stop on. Queued `answer`
 * actions are taken in order by the MsgBox and InputBox overrides.
 */
#include "shell/ScriptRunner.h"

#include "runtime/Program.h"
#include "runtime/Scheduler.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/PlayerInput.h"
#include "shell/frmDemo.h"
#include "widgets/StockSelection.h"
#include "widgets/StokcSelect.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ovs {

namespace {

using ScriptPlay::Command;
using ScriptPlay::Quote;

// How far the virtual clock moves at least between two looks at the script; it moves at once to the
// script's next action when that is further, so a long `wait` costs no more than the game's own
// timers.
constexpr qint64 DriveSliceMs = 10;

// Whether a script's answer names that button of a dialog: as scripts name it (OK, Cancel), or by its
// caption in the language shown ("Annuler" in French).
bool namesButton(const QString& answer, const char* button) {
    // Both forms are accepted: the untranslated name, and the Qt platform theme's caption for it
    // in the current language, so one script works whatever language is loaded.
    return answer == QLatin1String(button) || answer == QCoreApplication::translate("QPlatformTheme", button);
}

// The first visible top-level window of type Form, or null; hidden instances are passed over.
template <class Form> Form* showingForm() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(window); form && form->isVisible()) return form;
    return nullptr;
}

} // namespace

// previousDialogs_ is declared before dialogsScope_, so it reads the Dialogs in use before the
// scope is built around this runner; the member order fixes which dialogs a real-clock script
// falls back to.
ScriptRunner::ScriptRunner(ScriptPlay::Script script, const QDir& folder, bool virtualClock)
    : script_(std::move(script)), folder_(folder), virtualClock_(virtualClock),
      previousDialogs_(Seam<Dialogs>::get()), dialogsScope_(*this) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Start() {
    Scheduler& scheduler = Scheduler::instance();
    // The QPointer guard drops the call if the runner has been destroyed before the scheduler
    // reaches it.
    scheduler.at(scheduler.now(), [self = QPointer<ScriptRunner>(this)] {
        if (self) self->performFrom(0);
    });
}

int ScriptRunner::RunVirtualClock() {
    try {
        Scheduler& scheduler = Scheduler::instance();
        // Each wait moves at least DriveSliceMs, or straight to nextActionAt_ when that is
        // further: with the next action 5000 ms away the clock jumps 5000 ms at once; with it due
        // now, it still moves 10 ms, so the loop keeps advancing.
        while (!finished_)
            scheduler.wait(std::max(DriveSliceMs, nextActionAt_ - scheduler.now()));
    } catch (const ProgramEnded&) {
        // The game ending is thrown out of wait as ProgramEnded; it counts as a normal end, so the
        // status stays 0 unless a script error was recorded.
        gameEnded_ = true;
    }
    return error_ ? 2 : 0;
}

void ScriptRunner::performFrom(std::size_t index) {
    Scheduler& scheduler = Scheduler::instance();
    // Stores the time in nextActionAt_ for RunVirtualClock and queues performFrom(next) for then,
    // guarded like Start.
    const auto continueAt = [&](qint64 when, std::size_t next) {
        nextActionAt_ = when;
        scheduler.at(when, [self = QPointer<ScriptRunner>(this), next] {
            if (self) self->performFrom(next);
        });
    };
    // Needed because the next action is usually queued before perform runs: after a failure that
    // queued call arrives here and stops.
    if (finished_) return; // stopped by an error
    if (index >= script_.actions.size()) {
        finished_ = true;
        return;
    }
    const ScriptPlay::Action& action = script_.actions[index];
    currentLine_ = action.line;
    switch (action.command) {
    case Command::Wait:
        // A wait performs nothing; it only places the next action ms later, e.g. now 2000 and
        // `wait 500` put the next action at 2500.
        continueAt(scheduler.now() + action.ms, index + 1);
        return;
    case Command::Key: {
        // Release and the next action are planned first: the press may start a long wait (Entrée
        // on a player launches the loading) that they must land in.
        const qint64 release = scheduler.now() + ScriptPlay::KeyHoldMs;
        // The codes are captured by value, and the window is looked up again at release time, so
        // the release goes to whichever window is newest then.
        scheduler.at(release, [self = QPointer<ScriptRunner>(this), codes = action.scanCodes] {
            if (!self) return;
            for (const int code : codes)
                PlayerInput::ReleaseKey(code, self->finder_.NewestWindow());
        });
        // The next action comes at the release, KeyHoldMs after the press; the presses happen only
        // once both calls are queued.
        continueAt(release, index + 1);
        for (const int code : action.scanCodes)
            PlayerInput::PressKey(code, finder_.NewestWindow());
        return;
    }
    default:
        // The next action comes at the next chance, so that it lands inside any wait this one
        // starts (a click that launches the loading goes on while the script carries on).
        continueAt(scheduler.now(), index + 1);
        perform(action);
        return;
    }
}

void ScriptRunner::perform(const ScriptPlay::Action& action) {
    switch (action.command) {
    case Command::Type:
        // Typed text goes to the newest window, not to a named control.
        PlayerInput::Type(action.text, finder_.NewestWindow());
        break;
    case Command::Click:
    case Command::DblClick: {
        QWidget* target = control(action.control);
        // Without a target, control has already failed, so no point is computed and nothing is
        // clicked.
        const std::optional<QPoint> at = target ? pointIn(target, action.at) : std::nullopt;
        if (!at) break;
        if (action.command == Command::Click)
            PlayerInput::Click(target, *at);
        else
            PlayerInput::DoubleClick(target, *at);
        break;
    }
    case Command::Drag: {
        QWidget* target = control(action.control);
        // Both ends are set points in the control's own coordinates, so pointIn only checks them
        // here and never falls back to the centre.
        if (target && pointIn(target, action.from) && pointIn(target, action.to))
            PlayerInput::Drag(target, action.from, action.to);
        break;
    }
    case Command::Select:
        if (QWidget* target = control(action.control)) select(target, action.text);
        break;
    case Command::Answer:
        // An answer does nothing when reached: it waits in answers_ for the next message box or
        // prompt, so it must come before the action that opens that box.
        answers_.push_back(action);
        break;
    case Command::Shot: {
        // The shot is of the newest window; the file name goes through outputPath.
        QWidget* window = finder_.NewestWindow();
        if (!window)
            fail(tr("aucune fenêtre à photographier"));
        else if (!window->grab().save(outputPath(action.text), "PNG"))
            fail(tr("impossible d'écrire %1").arg(Quote(action.text)));
        break;
    }
    case Command::Log: {
        frmDemo* game = nullptr;
        // The last frmDemo in the top-level list is used, visible or not, so the log can be saved
        // even while the main screen is hidden.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<frmDemo*>(window)) game = form;
        if (!game) {
            fail(tr("il n'y a pas de journal avant l'écran principal"));
            break;
        }
        QFile file(outputPath(action.text));
        // Opening WriteOnly replaces any existing file; the whole log is written as UTF-8, and a
        // failed open or write is a script error.
        if (!file.open(QIODevice::WriteOnly) || file.write(game->Log().Text().toUtf8()) < 0)
            fail(tr("impossible d'écrire %1").arg(Quote(action.text)));
        break;
    }
    case Command::Quit:
        quit();
        break;
    case Command::Wait:
    case Command::Key:
        break;
    }
}

void ScriptRunner::fail(const QString& message) {
    // Only the first error is kept and printed; later ones, from the same or another action, are
    // dropped.
    if (error_) return;
    error_ = ScriptError{currentLine_, message};
    std::fprintf(stderr, "%s\n", qPrintable(error_->text()));
    if (exitOnError_) {
        // fflush(nullptr) flushes every output stream, because std::_Exit ends the process without
        // flushing, running destructors or atexit handlers.
        std::fflush(nullptr);
        std::_Exit(2);
    }
    // No unwinding from here: the error may sit inside the window system's event delivery.
    finished_ = true;
}

QWidget* ScriptRunner::control(const QString& name) {
    // Lookup by name is finder_'s; a control that is found but hidden is refused too, as a player
    // could not reach it.
    QWidget* found = finder_.Find(name);
    if (!found) {
        fail(tr("contrôle inconnu %1").arg(Quote(name)));
        return nullptr;
    }
    if (!found->isVisible()) {
        fail(tr("le contrôle %1 n'est pas affiché").arg(Quote(name)));
        return nullptr;
    }
    return found;
}

std::optional<QPoint> ScriptRunner::pointIn(QWidget* control, const std::optional<QPoint>& at) {
    if (!at) return PlayerInput::ClickPoint(control);
    // The point is in the control's local coordinates and must fall in its rect: for a 100 x 30
    // control x runs 0 to 99, so 100 10 fails.
    if (control->rect().contains(*at)) return *at;
    fail(tr("%1 %2 est hors de \"%3\" (%4 x %5 pixels)")
             .arg(at->x())
             .arg(at->y())
             .arg(control->objectName())
             .arg(control->width())
             .arg(control->height()));
    return std::nullopt;
}

void ScriptRunner::select(QWidget* control, const QString& text) {
    // Items match when their trimmed text equals the script text exactly; the click goes to the
    // item's centre in viewport coordinates, after scrolling so that rect is on screen.
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (item->text().trimmed() != text) continue;
            list->scrollToItem(item);
            PlayerInput::Click(list->viewport(), list->visualItemRect(item).center());
            return;
        }
    } else if (auto* stock = qobject_cast<StockSelection*>(control)) {
        // Tiles are numbered from 1 to ItemCount; a tile matches on its trimmed title or its
        // trimmed tag.
        for (int k = 1; k <= stock->ItemCount(); ++k) {
            StokcSelect* tile = stock->Tile(k);
            if (tile->Title().trimmed() != text && tile->Tag().trimmed() != text) continue;
            PlayerInput::Click(tile, tile->rect().center());
            return;
        }
    } else {
        fail(tr("\"%1\" n'est pas une liste").arg(control->objectName()));
        return;
    }
    // Reached only when a list or stock selection had no matching entry.
    fail(tr("aucune ligne %1 dans \"%2\"").arg(Quote(text), control->objectName()));
}

void ScriptRunner::quit() {
    // The main screen comes first; the player roster's Quitter is used only when no main screen is
    // showing.
    if (frmDemo* game = showingForm<frmDemo>()) {
        game->bouton1_Click();
        return;
    }
    if (FrmLoadPlayer* roster = showingForm<FrmLoadPlayer>()) {
        roster->Quitte_Click();
        return;
    }
    fail(tr("aucun écran avec un bouton Quitter n'est affiché"));
}

QString ScriptRunner::outputPath(const QString& file) const {
    // Relative names resolve against the script's folder; an absolute name is kept as it is.
    return folder_.absoluteFilePath(file);
}

MsgResult ScriptRunner::MsgBox(const QString& text, MsgIcon icon, const QString& title, MsgButtons buttons) {
    // Under exitOnError_ every box is echoed to stdout with its title, answered or not.
    if (exitOnError_) std::printf("[%s] %s\n", qPrintable(title), qPrintable(text));
    if (answers_.empty()) {
        // On the real clock an unanswered box goes to the previous dialogs for the player; on the
        // virtual clock nobody could answer, so it is an error and the game gets Cancel.
        if (!virtualClock_) return previousDialogs_.MsgBox(text, icon, title, buttons);
        fail(tr("une boîte de message sans réponse du script : \"%1\"").arg(text));
        return MsgResult::Cancel;
    }
    // Answers are taken first in, first out, whatever box asks; the icon and buttons offered are
    // not checked.
    const ScriptPlay::Action answer = answers_.front();
    answers_.pop_front();
    if (namesButton(answer.text, "OK")) return MsgResult::Ok;
    if (namesButton(answer.text, "Cancel")) return MsgResult::Cancel;
    // The error names the answer's line rather than the current action's, since the wrong word is
    // there.
    currentLine_ = answer.line;
    fail(tr("une boîte de message (\"%1\") se répond par OK, Cancel ou l'un de ses boutons").arg(text));
    return MsgResult::Cancel;
}

std::optional<QString> ScriptRunner::InputBox(const QString& prompt, const QString& title,
                                              const QString& defaultAnswer) {
    if (answers_.empty()) {
        if (!virtualClock_) return previousDialogs_.InputBox(prompt, title, defaultAnswer);
        fail(tr("une demande de saisie sans réponse du script : \"%1\"").arg(prompt));
        return std::nullopt;
    }
    const ScriptPlay::Action answer = answers_.front();
    answers_.pop_front();
    // Cancel gives no input, OK keeps the default, and any other text is the input itself; unlike
    // MsgBox, no answer text is an error here.
    if (namesButton(answer.text, "Cancel")) return std::nullopt;
    if (namesButton(answer.text, "OK")) return defaultAnswer;
    return answer.text;
}

} // namespace ovs
