#pragma once

#include "gate/GlyphKeypad.h"
#include "widgets/KitArt.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

namespace ovs {

// One key of the keypad: a face at rest and a lit face, each read once, and a click when pressed
// and released over it.
class KeypadKey : public QWidget {
    Q_OBJECT
public:
    KeypadKey(std::function<QPixmap(bool lit)> face, std::function<bool()> litNow, QWidget* parent);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    KeptPicture rest_;
    KeptPicture lit_;
    std::function<bool()> litNow_;
    ClickTracker click_;
};

// The dial keypad of the gate panel: 36 glyph keys in rows of 10, 9, 10 and 7 (rows 2 and 4
// shifted by half a key), then the Shield and Engage keys. A pressed glyph key shows lit and stays
// down until InitGlyph. What it knows and reports is in its GlyphKeypad; its keys take no keyboard
// focus, so none keeps a focus mark.
//
// Its keys are named "Glyph(0)" to "Glyph(35)", "Engage" and "Shield": scripts reach them as
// "GlyphPad1.Glyph(9)".
class GlyphPad : public QWidget {
    Q_OBJECT
public:
    explicit GlyphPad(QWidget* parent = nullptr);

    GlyphKeypad& keypad() { return keypad_; }

    bool Ena() const { return keypad_.Ena(); }
    void setEna(bool enabled) { keypad_.setEna(enabled); }
    bool Eng() const { return keypad_.Eng(); }
    void setEng(bool engage) { keypad_.setEng(engage); }
    bool Shi() const { return keypad_.Shi(); }
    void setShi(bool raise) { keypad_.setShi(raise); }
    void InitGlyph() { keypad_.InitGlyph(); }

    KeypadKey* Glyph(int g) const { return glyphs_.at(g); }
    KeypadKey* Engage() const { return engage_; }
    KeypadKey* Shield() const { return shield_; }

    // The faces, from the game folder or drawn when missing: glyph g at rest or lit.
    static QPixmap GlyphFace(int g, bool lit);
    static QPixmap EngageFace(bool engage);
    static QPixmap ShieldFace(bool raise);

private:
    void refresh();

    GlyphKeypad keypad_;
    std::array<KeypadKey*, GlyphKeypad::GlyphCount> glyphs_{};
    KeypadKey* engage_ = nullptr;
    KeypadKey* shield_ = nullptr;
};

} // namespace ovs
