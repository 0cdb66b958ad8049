#include "energy/EnergyBar.h"

#include "runtime/NumberFormat.h"

#include <cmath>

namespace ovs {

namespace {
constexpr Rgb24 Black{0, 0, 0};
} // namespace

void EnergyBar::setEnergie(double value) {
    // The label shows the rounded energy: comparing that number tells whether it changes.
    const int shownBefore = RoundClamped(energie_);
    const int litBefore = lit_;
    const bool first = !written_;
    energie_ = value;
    written_ = true;
    const double n = std::floor(74 * (value / 100));
    // A total beyond 101 (the ending under way) has no line of its own, a negative one none at all.
    lit_ = std::isnan(n) ? -1 : int(qBound(-1.0, n, double(Lines - 1)));
    // The power logic writes every 10 ms; the bar is redrawn only when it shows something new.
    if (first || lit_ != litBefore || RoundClamped(value) != shownBefore) emit Changed();
}

Rgb24 EnergyBar::RampColour(int line) {
    if (line >= 7) return Standard;
    const double dim = (7 - line) / 7.0;
    return Rgb24::of(150, RoundClamped(178 - 178 * dim), RoundClamped(195 - 195 * dim));
}

Rgb24 EnergyBar::LineColour(int line) const {
    if (!written_) return Standard;
    return line <= lit_ ? RampColour(line) : Black;
}

QString EnergyBar::LabelText() const {
    if (!written_) return QStringLiteral("100%");
    return SignedNumber(RoundClamped(energie_)) + QLatin1Char('%');
}

Rgb24 EnergyBar::LabelColour() const {
    // An empty bar reads in the colour of its first line.
    return written_ ? RampColour(qMax(lit_, 0)) : Standard;
}

} // namespace ovs
