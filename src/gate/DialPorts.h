#pragma once

#include <QString>
#include <QtGlobal>

// What the dialling controller needs of the gate panel's controls, so that it runs the same against
// the real controls and against stand-ins in tests.
namespace ovs {

// The keypad GlyphPad1.
class DialKeypad {
public:
    virtual ~DialKeypad() = default;
    // Whether glyph presses are taken.
    virtual bool Ena() const = 0;
    virtual void setEna(bool enabled) = 0;
    // True: the Engage key asks to engage; false: to disengage.
    virtual bool Eng() const = 0;
    virtual void setEng(bool engage) = 0;
    // True: the Shield key asks to raise the shield; false: to lower it.
    virtual bool Shi() const = 0;
    virtual void setShi(bool raise) = 0;
    // A new address: the count back to 0 and every glyph key pressable again.
    virtual void InitGlyph() = 0;
};

// The wormhole clock horloge1.
class DialClock {
public:
    virtual ~DialClock() = default;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setInterval(int ms) = 0;
    // Back to 00:00:00, running or not.
    virtual void UserControl_Initialize() = 0;
    virtual QString Minute() const = 0;
};

// The dial device glyph_dhd.
class DialDisplay {
public:
    virtual ~DialDisplay() = default;
    // Flies glyph picture n (glyph number + 1) into the next slot; returns when it has landed.
    virtual void loadchevron(qint16 n) = 0;
    // Empties the device.
    virtual void UserControl_Initialize() = 0;
};

} // namespace ovs
