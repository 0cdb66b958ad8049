#pragma once

#include "runtime/Timer.h"

#include <QChar>
#include <QObject>
#include <QString>
#include <array>

namespace ovs {

// What the console reaches beyond itself on the main screen.
class SelfDestructHost {
public:
    virtual ~SelfDestructHost() = default;
    // Whether the city's self-destruct system is switched on.
    virtual bool SelfDestructPowered() = 0;
    // The "Energie" button's handler: the power plant comes into view when the player has it.
    virtual void ShowEnergyPanel() = 0;
    // The main screen stops taking input, its keyboard commands included.
    virtual void DisableInput() = 0;
    // The five generators lose their safety.
    virtual void Active_Auto_Destruction() = 0;
    virtual void PlayWav(const QString& cle, const QString& souscle) = 0;
};

// The self-destruct console without its pixels: two authorisation codes typed on the code display,
// then a countdown time, armed, started, paused and resumed; at zero the city's meltdown. The
// control that shows it draws each typed character and each cleared cell when told, and reads the
// rest of its state after every change.
class SelfDestructConsole : public QObject {
    Q_OBJECT
public:
    static constexpr int CodeLength = 14;
    static constexpr int ErrorMs = 2000;
    static constexpr int FirstPulseMs = 100;
    static constexpr int PulseMs = 62;
    // The countdown is held in a signed 16-bit count of seconds.
    static constexpr int LongestTime = 32767;

    static inline const QString Code1 = QStringLiteral("4BN6-8MJ1-2PD9");
    static inline const QString Code2 = QStringLiteral("7QW2-5RT8-1ZL3");
    static inline const QString Malfunction =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::SelfDestructConsole", "SELF - DESTRUCT MALUFUNCTION"));
    static inline const QString Locked =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::SelfDestructConsole", "ERROR CODE : SELF DESTRUCT LOCKED"));
    static inline const QString BadTime =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::SelfDestructConsole", "/!\\ INVALIDE TIME FORMAT /!\\"));
    static inline const QString Activated =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::SelfDestructConsole", "- : SELF DESTRUCT ACTIVED : -"));
    static inline const QString Engager =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::SelfDestructConsole", "ENGAGER"));
    static inline const QString Lancer =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::SelfDestructConsole", "LANCER"));
    static inline const QString Annuler =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::SelfDestructConsole", "ANNULER"));
    static inline const QString DefaultTime = QStringLiteral("00 : 00 : 10");
    // The key that types both codes by itself ("²").
    static constexpr int BothCodesKey = 178;

    explicit SelfDestructConsole(SelfDestructHost& host, QObject* parent = nullptr);

    // A key pressed while the console has the keyboard focus, by its character code (8 backspace,
    // 13 Enter).
    void KeyPress(int KeyAscii);
    // Types one accepted character on the first line that is not full.
    void PrintAscii(int KeyAscii);
    // Removes the last typed character.
    void EraseAscii();
    // Opens the countdown when both lines hold their codes; otherwise locks for 2000 ms.
    void ValidCode();
    // "ENGAGE": the codes are only checked while the self-destruct system is powered.
    void LblEngSelfDest_Click();
    // The three-state button: "ENGAGER" arms the time typed, "LANCER" counts, "ANNULER" pauses.
    void LblSDButton_Click();

    // Seconds of a countdown time "h : m : s", or -1 when it is unreadable, negative or longer than
    // the countdown can hold.
    static int ReadSDTime(const QString& text);

    const QString& TypedCode1() const { return typed_[0]; }
    const QString& TypedCode2() const { return typed_[1]; }
    // The cursor: its line (0 top, 1 bottom), the cell it stands before, and whether it shows.
    // It stands where the next character goes, hidden once both lines are full.
    int CursorLine() const { return typingLine(); }
    int CursorColumn() const { return int(typed_[typingLine()].size()); }
    bool CursorVisible() const { return typed_[1].size() < CodeLength; }
    // Whether the indicator of that cell is lit: it is while the cell holds a character.
    bool Indicator(int line, int column) const { return column < typed_[line].size(); }

    // The error line (SDlbl).
    bool ErrorVisible() const { return errorVisible_; }
    const QString& ErrorText() const { return errorText_; }

    // The countdown sub-panel (PicSelfCount) and what it shows.
    bool CountdownVisible() const { return countdownVisible_; }
    const QString& TimeText() const { return timeText_; }
    void setTimeText(const QString& text);
    bool TimeBoxVisible() const { return timeBoxVisible_; }
    const QString& CountText() const { return countText_; }
    // The countdown's red (its colour has no green or blue).
    int CountRed() const { return countRed_; }
    bool StatusVisible() const { return statusVisible_; }
    const QString& StatusText() const { return statusText_; }
    const QString& ButtonCaption() const { return buttonCaption_; }

    qint16 SDRemaining() const { return SDRemaining_; }
    bool SDCounting() const { return SDCounting_; }
    int PulseStep() const { return pulseStep_; }
    bool MeltdownStarted() const { return meltdown_; }
    // From the first "LANCER" on, paused or not, and once the meltdown began: the city's end is under
    // way, and the game must no longer be saved.
    bool CountStarted() const { return countStarted_ || meltdown_; }

    Timer tmr_error;
    Timer TmrSelfDestruction;

signals:
    // A character was drawn, centred in cell `column` of `line`.
    void Printed(int line, int column, QChar character);
    // Cell `column` of `line` was painted black.
    void Erased(int line, int column);
    // Anything else that shows changed.
    void Changed();

private:
    void tmr_error_Timer();
    void TmrSelfDestruction_Timer();
    void showError(const QString& text);
    void meltdown();
    // The line being typed: the top one until it is full.
    int typingLine() const { return typed_[0].size() < CodeLength ? 0 : 1; }

    SelfDestructHost& host_;
    std::array<QString, 2> typed_;
    bool errorVisible_ = false;
    QString errorText_;
    bool countdownVisible_ = false;
    QString timeText_ = DefaultTime;
    bool timeBoxVisible_ = true;
    QString countText_ = DefaultTime;
    int countRed_ = 255;
    bool statusVisible_ = false;
    QString statusText_ = Activated;
    QString buttonCaption_ = Engager;
    qint16 SDRemaining_ = 0;
    bool SDCounting_ = false;
    int pulseStep_ = 0;
    bool meltdown_ = false;
    bool countStarted_ = false;
};

} // namespace ovs
