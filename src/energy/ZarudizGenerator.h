#pragma once

#include "energy/Rgb24.h"
#include "runtime/Timer.h"

#include <QObject>
#include <QString>
#include <optional>

namespace ovs {

// One zarudiz generator, the model behind a JaugeOVS gauge: activity and energy (100 is nominal)
// that move one step per tick towards their targets, an integrity that only falls, the safety and
// the power output, advanced by its own 100 ms clock. It also keeps what the gauge shows (lit tick
// lines, label, cursor, frame), with positions in twips of the 495 x 2625 gauge.
class ZarudizGenerator : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMs = 100;
    // Eline 0..76 (output) and ILine 0..71 (integrity), index 0 at the bottom.
    static constexpr int PowerLines = 77;
    static constexpr int IntegrityLines = 72;
    static constexpr int ActiveMax = 200;
    // The output at the top line of the power column.
    static constexpr int PowerColumnTop = 200;
    // The cursor's top edge: CursorTopMax at activity 0, CursorTopMin at activity 200.
    static constexpr int CursorTopMin = 180;
    static constexpr int CursorTopMax = 2130;
    static constexpr int CursorGrip = 60;
    static inline const QString ReleaseText = QStringLiteral(
        QT_TRANSLATE_NOOP("ovs::ZarudizGenerator", "Générateur modifier à une puissance nominal de "));

    explicit ZarudizGenerator(QObject* parent = nullptr);

    // Clamped to 0..200; values above 100 switch the safety off at the next tick.
    void setEnergie(int value);
    // Clamped to 0..200; moves the cursor.
    void setActive(int value);
    // Stored as given (no clamp); the tick works from it.
    void setIntegrity(float value);
    // Only stored: the clock follows at the next refreshing call.
    void setEnabled(bool enabled);
    // Also chooses the frame: Cadre1 while true, Cadre2 while false.
    void setSecurity(bool security);
    bool Security() const { return security_; }
    bool Enabled() const { return enabled_; }
    // The reads refresh the clock first, so a clock the tick has stopped runs again.
    float Integrity();
    int Energie();
    int Active();
    int Puissance();
    // Sets the activity at once (level and target), unclamped, and moves the cursor.
    void setSav_Active(int value);
    // The clock runs exactly while Enabled is true.
    void Main_Refresh();

    // What the gauge shows. Lines 0 to PowerLinesLit() (and 0 to IntegrityLinesLit()) are lit,
    // the others black; -1 lights none.
    int PowerLinesLit() const { return powerLit_; }
    int IntegrityLinesLit() const { return integrityLit_; }
    static Rgb24 PowerLineColour(int line);
    static Rgb24 IntegrityLineColour(int line);
    const QString& LabelText() const { return labelText_; }
    Rgb24 LabelColour() const { return labelColour_; }
    double CursorTop() const { return cursorTop_; }
    bool CursorVisible() const { return cursorVisible_; }
    // 1 while the safety was last written on, 2 once written off.
    int Cadre() const { return cadre_; }
    bool ClockRunning() const { return clock_.Enabled(); }

    // The pointer over the gauge, in twips: the hand shows strictly inside the cursor's track; a
    // press or a held move inside it drags the cursor; a release reports the new activity.
    static bool HandAt(double x, double y);
    void PointerAt(double x, double y);
    void Press();
    void DragMove();
    void Release();

    // One tick of the clock (run by the clock; public for tests that step it by hand).
    void Tick();

    // Raw state, as the tick left it.
    int EnergieTarget() const { return energieTarget_; }
    int ActiveTarget() const { return activeTarget_; }
    int EnergieLevel() const { return energieLevel_; }
    int ActiveLevel() const { return activeLevel_; }
    float StoredIntegrity() const { return storedIntegrity_; }

signals:
    // A text for the event log.
    void SendMessages(const QString& message);
    // What the gauge shows has changed.
    void Changed();
    // Enabled was written with a new value.
    void EnabledChanged(bool enabled);

private:
    // The tick's arithmetic and what it shows.
    void advance();
    void placeCursor(int activity);
    void dragStep();
    void showLabel(const QString& text, Rgb24 colour);
    // The label as the activity target's percentage.
    void showPercent(int value, Rgb24 colour);

    int energieTarget_ = 100;
    int activeTarget_ = 0;
    float storedIntegrity_ = 100.0f;
    int puissance_ = 0;
    bool enabled_ = false;
    bool security_ = true;
    int energieLevel_ = 100;
    int activeLevel_ = 0;
    float workIntegrity_ = 100.0f;
    double pointerX_ = 0;
    double pointerY_ = 0;

    int powerLit_ = -1;
    int integrityLit_ = -1;
    QString labelText_ = QStringLiteral("0%");
    Rgb24 labelColour_;
    // The number the label shows as a percentage, if it shows one.
    std::optional<int> labelNumber_;
    // Whether the current tick changed the label.
    bool labelChanged_ = false;
    double cursorTop_ = CursorTopMax;
    bool cursorVisible_ = true;
    int cadre_ = 1;
    Timer clock_;
};

} // namespace ovs
