/*
 * Holds the self-destruct console's state and signals a view to redraw. KeyPress types into two
 * code lines filled top first; ValidCode compares them with Code1 and Code2, and on a mismatch
 * tmr_error's tick clears them. LblSDButton_Click cycles through arm, count and pause, while
 * TmrSelfDestruction's pulse reddens the count, sounds the alarm and takes off seconds until zero
 * starts the meltdown, after which KeyPress and the click handlers return at once.
 */
#include "selfdestruct/SelfDestructConsole.h"

#include "runtime/NumberFormat.h"
#include "runtime/Program.h"
#include "runtime/mod_dodo.h"

#include <QStringView>
#include <algorithm>
#include <optional>

namespace ovs {

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Dash = 45;
// The "²" key types each character of both codes this far apart.
constexpr int AutoTypeMs = 100;

// A part of a time grows no further than this while it is read: far beyond any countdown, and far
// from overflowing once multiplied by 3600. A part that reaches it makes the time unreadable.
constexpr qint64 PartLimit = 1'000'000'000'000;

// The red of the countdown at each step of its pulse.
constexpr int PulseRed[16] = {255, 192, 128, 64, 0, 64, 128, 192, 255, 255, 255, 255, 255, 255, 255, 255};

bool accepted(int KeyAscii) {
    return KeyAscii == Dash || (KeyAscii >= '0' && KeyAscii <= '9') || (KeyAscii >= 'A' && KeyAscii <= 'z');
}

// A whole decimal number, optionally signed, spaces around it allowed.
std::optional<qint64> readPart(QStringView part) {
    part = part.trimmed();
    bool negative = false;
    if (!part.isEmpty() && (part.front() == u'+' || part.front() == u'-')) {
        negative = part.front() == u'-';
        part = part.mid(1);
    }
    if (part.isEmpty()) return std::nullopt;
    qint64 value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // The running value is capped at PartLimit, so a long digit string such as thirteen nines
        // stops there and is rejected below instead of overflowing.
        value = std::min(value * 10 + (c.unicode() - u'0'), PartLimit);
    }
    if (value == PartLimit) return std::nullopt;
    return negative ? -value : value;
}

} // namespace

SelfDestructConsole::SelfDestructConsole(SelfDestructHost& host, QObject* parent)
    : QObject(parent), host_(host) {
    tmr_error.setInterval(ErrorMs);
    TmrSelfDestruction.setInterval(FirstPulseMs);
    connect(&tmr_error, &Timer::tick, this, &SelfDestructConsole::tmr_error_Timer);
    connect(&TmrSelfDestruction, &Timer::tick, this, &SelfDestructConsole::TmrSelfDestruction_Timer);
}

void SelfDestructConsole::KeyPress(int KeyAscii) {
    if (meltdown_) return;
    if (KeyAscii == Backspace) {
        EraseAscii();
    } else if (KeyAscii == Enter) {
        ValidCode();
    } else if (accepted(KeyAscii)) {
        PrintAscii(KeyAscii);
    } else if (KeyAscii == BothCodesKey) {
        // Each character goes back through KeyPress, so it is typed as a key would be, and the
        // Pause lets timers and painting run between them; stop if the program ends during a
        // pause.
        for (const QChar c : Code1 + Code2) {
            KeyPress(c.unicode());
            Pause(AutoTypeMs);
            if (ProgramEnding()) return;
        }
    }
}

void SelfDestructConsole::PrintAscii(int KeyAscii) {
    const int line = typingLine();
    const int column = int(typed_[line].size());
    // A full line takes nothing more; once both lines hold 14 characters typingLine answers 1 and
    // every further character is dropped.
    if (column == CodeLength) return;
    const QChar character = KeyAscii == Dash ? QChar(u'-') : QChar(char16_t(KeyAscii)).toUpper();
    emit Printed(line, column, character);
    typed_[line] += character;
    emit Changed();
}

void SelfDestructConsole::EraseAscii() {
    // Typing fills the top line first, so an empty top line means nothing is typed; otherwise the
    // bottom line loses its last character while it has one.
    if (typed_[0].isEmpty()) return;
    const int line = typed_[1].isEmpty() ? 0 : 1;
    typed_[line].chop(1);
    emit Erased(line, int(typed_[line].size()));
    emit Changed();
}

void SelfDestructConsole::ValidCode() {
    if (meltdown_) return;
    // A mismatch only shows the error; the typed codes stay until tmr_error's tick erases them.
    if (typed_[0] != Code1 || typed_[1] != Code2) {
        showError(Locked);
        return;
    }
    countdownVisible_ = true;
    pulseStep_ = 0;
    TmrSelfDestruction.setEnabled(false);
    buttonCaption_ = Engager;
    emit Changed();
}

void SelfDestructConsole::LblEngSelfDest_Click() {
    if (meltdown_) return;
    if (host_.SelfDestructPowered())
        ValidCode();
    else
        showError(Malfunction);
}

void SelfDestructConsole::LblSDButton_Click() {
    if (meltdown_) return;
    if (buttonCaption_ == Engager) {
        const int seconds = ReadSDTime(timeText_);
        statusVisible_ = true;
        if (seconds < 0) {
            statusText_ = BadTime;
            emit Changed();
            return;
        }
        SDRemaining_ = qint16(seconds);
        buttonCaption_ = Lancer;
        // The pulse runs from here, but the alarm and the seconds move only once SDCounting_ is
        // set by LANCER.
        TmrSelfDestruction.setEnabled(true);
        timeBoxVisible_ = false;
        statusText_ = Activated;
        // The countdown shows its time at once rather than what it last showed.
        countText_ = ovs::TimeText(SDRemaining_, QStringLiteral(" : "));
    } else if (buttonCaption_ == Lancer) {
        buttonCaption_ = Annuler;
        SDCounting_ = true;
        countStarted_ = true;
        TmrSelfDestruction.setEnabled(true);
    } else {
        // ANNULER pauses: the pulse keeps running but no second is taken off.
        buttonCaption_ = Lancer;
        SDCounting_ = false;
    }
    emit Changed();
}

int SelfDestructConsole::ReadSDTime(const QString& text) {
    const QList<QStringView> parts = QStringView(text).split(u':');
    if (parts.size() != 3) return -1;
    const std::optional<qint64> hours = readPart(parts[0]);
    const std::optional<qint64> minutes = readPart(parts[1]);
    const std::optional<qint64> seconds = readPart(parts[2]);
    if (!hours || !minutes || !seconds) return -1;
    // For example "1 : 2 : 3" gives 3723; a part may be negative as long as the total is not, so
    // "1:-1:0" gives 3540.
    const qint64 total = *hours * 3600 + *minutes * 60 + *seconds;
    if (total < 0 || total > LongestTime) return -1;
    return int(total);
}

void SelfDestructConsole::setTimeText(const QString& text) {
    timeText_ = text;
}

void SelfDestructConsole::showError(const QString& text) {
    errorText_ = text;
    errorVisible_ = true;
    tmr_error.setEnabled(true);
    emit Changed();
}

void SelfDestructConsole::tmr_error_Timer() {
    for (int k = 0; k < 2 * CodeLength; ++k)
        EraseAscii();
    errorVisible_ = false;
    tmr_error.setEnabled(false);
    emit Changed();
}

void SelfDestructConsole::TmrSelfDestruction_Timer() {
    // The first tick comes FirstPulseMs after enabling, then every PulseMs; writing the same
    // interval again keeps the countdown.
    TmrSelfDestruction.setInterval(PulseMs);
    ++pulseStep_;
    // Zero is checked before the decrement, so from 1 left the decrement at step 4 makes 0 and the
    // very next tick starts the meltdown.
    if (SDRemaining_ == 0) {
        meltdown();
        return;
    }
    pulseStep_ = std::clamp(pulseStep_, 0, 15);
    countRed_ = PulseRed[pulseStep_];
    if (pulseStep_ == 0 && SDCounting_) host_.PlayWav(QStringLiteral("SELFDEST"), QStringLiteral("ALARME"));
    if (pulseStep_ == 4 && SDCounting_) --SDRemaining_;
    // The step cycles 0 to 15, sixteen ticks of 62 ms, about 992 ms, taking off one second at step
    // 4 and sounding the alarm at step 0.
    if (pulseStep_ == 15) pulseStep_ = -1;
    countText_ = ovs::TimeText(SDRemaining_, QStringLiteral(" : "));
    emit Changed();
}

void SelfDestructConsole::meltdown() {
    // Set first, so keys and clicks arriving during a later Pause are ignored.
    meltdown_ = true;
    host_.ShowEnergyPanel();
    host_.DisableInput();
    host_.Active_Auto_Destruction();
    TmrSelfDestruction.setEnabled(false);
    emit Changed();
}

} // namespace ovs
