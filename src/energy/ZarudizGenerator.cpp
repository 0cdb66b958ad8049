#include "energy/ZarudizGenerator.h"

#include "runtime/NumberFormat.h"
#include "runtime/Translation.h"

#include <cmath>
#include <tuple>

namespace ovs {

namespace {

constexpr Rgb24 Standard{150, 178, 195};
constexpr Rgb24 Red{255, 0, 0};
// Pointer area of the cursor's track, exclusive bounds.
constexpr double HandLeft = 180;
constexpr double HandRight = 450;
constexpr double HandTop = 45;
constexpr double HandBottom = 2370;

// Index of the highest lit line for `share` of a column of `last` + 1 lines, held in -1..last
// whatever was written from outside.
int litLines(double share, int last) {
    if (std::isnan(share)) return -1;
    return RoundClamped(qBound(-1.0, share * last, double(last)));
}

int stepTowards(int level, int target) {
    if (target > level) return level + 1;
    if (target < level) return level - 1;
    return level;
}

} // namespace

ZarudizGenerator::ZarudizGenerator(QObject* parent) : QObject(parent), labelColour_(Standard) {
    clock_.setInterval(TickMs);
    connect(&clock_, &Timer::tick, this, &ZarudizGenerator::Tick);
}

void ZarudizGenerator::setEnergie(int value) {
    energieTarget_ = qBound(0, value, ActiveMax);
    Main_Refresh();
}

void ZarudizGenerator::setActive(int value) {
    activeTarget_ = qBound(0, value, ActiveMax);
    placeCursor(activeTarget_);
    Main_Refresh();
}

void ZarudizGenerator::setIntegrity(float value) {
    storedIntegrity_ = value;
    Main_Refresh();
}

void ZarudizGenerator::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    emit EnabledChanged(enabled);
}

void ZarudizGenerator::setSecurity(bool security) {
    security_ = security;
    const int cadre = security ? 1 : 2;
    if (cadre == cadre_) return;
    cadre_ = cadre;
    emit Changed();
}

float ZarudizGenerator::Integrity() {
    Main_Refresh();
    return workIntegrity_;
}

int ZarudizGenerator::Energie() {
    Main_Refresh();
    return energieLevel_;
}

int ZarudizGenerator::Active() {
    Main_Refresh();
    return activeLevel_;
}

int ZarudizGenerator::Puissance() {
    Main_Refresh();
    return puissance_;
}

void ZarudizGenerator::setSav_Active(int value) {
    activeLevel_ = value;
    activeTarget_ = value;
    placeCursor(value);
    Main_Refresh();
}

void ZarudizGenerator::Main_Refresh() {
    clock_.setEnabled(enabled_);
}

void ZarudizGenerator::placeCursor(int activity) {
    cursorTop_ = CursorTopMax - activity / double(ActiveMax) * (CursorTopMax - CursorTopMin);
    emit Changed();
}

void ZarudizGenerator::showLabel(const QString& text, Rgb24 colour) {
    labelNumber_.reset();
    labelText_ = text;
    labelColour_ = colour;
    labelChanged_ = true;
}

void ZarudizGenerator::showPercent(int value, Rgb24 colour) {
    // Most ticks show the percentage already there: no text is made for them.
    if (labelNumber_ == value && colour == labelColour_) return;
    showLabel(QString::number(value) + QLatin1Char('%'), colour);
    labelNumber_ = value;
}

Rgb24 ZarudizGenerator::PowerLineColour(int line) {
    if (line <= 38) return Standard;
    const double fade = (line - 38) / 38.0;
    return Rgb24::of(150, RoundClamped(178 - 178 * fade), RoundClamped(195 - 195 * fade));
}

Rgb24 ZarudizGenerator::IntegrityLineColour(int line) {
    const double r = line / 71.0;
    return Rgb24::of(RoundClamped(124 + 26 * r), RoundClamped(136 - 136 * r), RoundClamped(146 - 146 * r));
}

void ZarudizGenerator::Tick() {
    // Most ticks change nothing that shows (a steady generator, or wear too slow to move a line):
    // the gauge is redrawn only when they do.
    const auto shown = [this] { return std::make_tuple(powerLit_, integrityLit_, cursorVisible_); };
    const auto before = shown();
    const QString textBefore = labelText_;
    const Rgb24 colourBefore = labelColour_;
    labelChanged_ = false;
    advance();
    // The label is compared only when the tick wrote a new one.
    const bool labelChanged = labelChanged_ && (labelText_ != textBefore || labelColour_ != colourBefore);
    if (labelChanged || shown() != before) emit Changed();
}

void ZarudizGenerator::advance() {
    energieLevel_ = stepTowards(energieLevel_, energieTarget_);
    activeLevel_ = stepTowards(activeLevel_, activeTarget_);
    // The arithmetic runs in double on a single-precision integrity, as the wear figures expect.
    const float integrity = storedIntegrity_;
    const double I = integrity;
    workIntegrity_ = integrity;
    if (security_) {
        puissance_ = RoundClamped(activeLevel_ / 100.0 * energieLevel_ * I / 100.0);
        if (energieTarget_ > 100) security_ = false; // the frame keeps showing the safety on
        energieTarget_ = 100;
        if (activeLevel_ > 120) workIntegrity_ = float(I - std::floor(activeLevel_ / 90.0) / 50.0);
    } else {
        // Runaway: each tick pushes the activity target past the last one and the energy target up.
        activeTarget_ = RoundClamped(99.0 - I + energieTarget_);
        workIntegrity_ = float(I - 0.1);
        if (energieTarget_ < std::numeric_limits<int>::max()) ++energieTarget_;
        puissance_ = RoundClamped(activeLevel_ / 100.0 * energieLevel_);
        showLabel(QStringLiteral("---"), Red);
    }
    storedIntegrity_ = workIntegrity_;

    if (workIntegrity_ < 1) {
        cursorVisible_ = false;
        clock_.setEnabled(false);
        showLabel(QStringLiteral("[OUT]"), Red);
        return;
    }
    if (puissance_ > PowerColumnTop) {
        // The power column has no line for more: it keeps its last picture.
        clock_.setEnabled(false);
        return;
    }
    powerLit_ = litLines(puissance_ / 200.0, PowerLines - 1);
    integrityLit_ = litLines(double(storedIntegrity_) / 100.0, IntegrityLines - 1);
    if (security_) {
        const int over = activeTarget_ - 100;
        const Rgb24 colour = over <= 0 ? Standard
                                       : Rgb24::of(150, RoundClamped(178 - over * 178 / 100.0),
                                                   RoundClamped(195 - over * 195 / 100.0));
        showPercent(activeTarget_, colour);
    }
}

bool ZarudizGenerator::HandAt(double x, double y) {
    return x > HandLeft && x < HandRight && y > HandTop && y < HandBottom;
}

void ZarudizGenerator::PointerAt(double x, double y) {
    pointerX_ = x;
    pointerY_ = y;
}

void ZarudizGenerator::Press() {
    dragStep();
}

void ZarudizGenerator::DragMove() {
    if (HandAt(pointerX_, pointerY_)) dragStep();
}

void ZarudizGenerator::dragStep() {
    const double top = qBound<double>(CursorTopMin, pointerY_ - CursorGrip, CursorTopMax);
    setActive(RoundClamped((CursorTopMax - top) * ActiveMax / (CursorTopMax - CursorTopMin)));
}

void ZarudizGenerator::Release() {
    const int activity =
        RoundClamped((CursorTopMax - cursorTop_) * ActiveMax / (CursorTopMax - CursorTopMin));
    emit SendMessages(Translated("ovs::ZarudizGenerator", ReleaseText) + SignedNumber(activity));
}

} // namespace ovs
