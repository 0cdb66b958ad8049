#pragma once

#include "energy/Rgb24.h"

#include <QObject>
#include <QString>

namespace ovs {

// The energy bar without pixels: the available energy it shows and stores, and which of its 75
// slanted lines are lit, in what colour, with the percentage beside them.
class EnergyBar : public QObject {
    Q_OBJECT
public:
    static constexpr int Lines = 75;
    static constexpr Rgb24 Standard{166, 175, 172};

    using QObject::QObject;

    // Any value; the power logic reads the last one back.
    double Energie() const { return energie_; }
    void setEnergie(double value);

    // Lines 0 to LitLines() are lit and the others black; -1 lights none (a negative energy).
    // Energies above 101 light every line. Before the first write every line shows the standard
    // colour and the label its design text.
    int LitLines() const { return lit_; }
    Rgb24 LineColour(int line) const;
    QString LabelText() const;
    Rgb24 LabelColour() const;

    // A lit line's colour: a ramp from dark red at line 0 to the standard colour at line 7.
    static Rgb24 RampColour(int line);

signals:
    // What the bar shows has changed.
    void Changed();

private:
    double energie_ = 0;
    bool written_ = false;
    int lit_ = Lines - 1;
};

} // namespace ovs
