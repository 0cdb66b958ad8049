#pragma once

#include "gate/DialPorts.h"

#include <QObject>
#include <array>

namespace ovs {

// What the keypad GlyphPad knows, without pixels: which glyph keys are still up, how many glyph
// presses it took since the last reset, and the states of its Engage and Shield keys. It knows
// nothing of the gate; its owner answers its events.
class GlyphKeypad : public QObject, public DialKeypad {
    Q_OBJECT
public:
    static constexpr int GlyphCount = 36;

    explicit GlyphKeypad(QObject* parent = nullptr);

    bool Ena() const override { return ena_; }
    void setEna(bool enabled) override { ena_ = enabled; }
    bool Eng() const override { return eng_; }
    void setEng(bool engage) override;
    bool Shi() const override { return shi_; }
    void setShi(bool raise) override;
    void InitGlyph() override;

    int Count() const { return count_; }
    // False once the glyph's key has been pressed, until InitGlyph.
    bool KeyEnabled(int glyph) const { return glyph >= 0 && glyph < GlyphCount && keyUp_[glyph]; }

    // A press of glyph key g: ignored while Ena is false or the key is already down.
    void pressGlyph(int g);
    void pressEngage() { emit ClickEng(eng_, qint16(count_)); }
    void pressShield() { emit ClickShi(shi_, qint16(count_)); }

signals:
    void ClickGlyph(qint16 index, qint16 Numero);
    void ClickEng(bool EngageBool, qint16 Numero);
    void ClickShi(bool ShieldBool, qint16 Numero);
    // A key's look changed (a glyph key went down or up, Engage or Shield turned over).
    void Changed();

private:
    std::array<bool, GlyphCount> keyUp_;
    int count_ = 0;
    bool eng_ = true;
    bool shi_ = true;
    bool ena_ = true;
};

} // namespace ovs
