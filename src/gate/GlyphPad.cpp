/*
 * Builds the keypad widget from 38 KeypadKeys whose faces and lit tests are lambdas over keypad_.
 * Clicks go to the keypad, and its Changed repaints every key, which then asks the keypad whether
 * to show lit. Faces come from the game folder, or are drawn when the art is missing.
 */
#include "gate/GlyphPad.h"

#include "gate/GatePanelLayout.h"
#include "widgets/GameFonts.h"
#include "widgets/ShownPicture.h"

#include <QPainter>

namespace ovs {

namespace {

using GatePanelLayout::KeySize;
const QSize KeyFaceSize(KeySize, KeySize);

// A plain key with the glyph's number or the key's word, when the art is missing.
QPixmap drawnKey(const QString& text, bool lit) {
    return DrawnPicture(KeySize, KeySize, [&](QPainter& p) {
        // Lit keys get a bright rim and fill, keys at rest a dark one.
        p.setPen(QPen(lit ? QColor(120, 240, 255) : QColor(40, 70, 86), 1));
        p.setBrush(lit ? QColor(20, 90, 110) : QColor(10, 22, 30));
        p.drawRoundedRect(QRectF(0.5, 0.5, KeySize - 1, KeySize - 1), 6, 6);
        p.setFont(GameFont(QStringLiteral("MS Sans Serif"), 8, true));
        p.setPen(lit ? QColor(200, 250, 255) : QColor(90, 170, 190));
        p.drawText(QRect(0, 0, KeySize, KeySize), Qt::AlignCenter, text);
    });
}

QString keypadPicture(const QString& name) {
    return QString::fromLatin1(GatePanelArt::KeypadFolder) + QLatin1Char('/') + name;
}

} // namespace

// Both lambdas copy face, so it outlives the parameter and each look is only made when first
// needed.
KeypadKey::KeypadKey(std::function<QPixmap(bool lit)> face, std::function<bool()> litNow, QWidget* parent)
    : QWidget(parent), rest_([face] { return face(false); }), lit_([face] { return face(true); }),
      litNow_(std::move(litNow)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void KeypadKey::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Asked at each paint, so a key follows the keypad's state without storing it.
    DrawShown(p, QPointF(0, 0), litNow_() ? lit_.get() : rest_.get());
}

void KeypadKey::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void KeypadKey::mouseReleaseEvent(QMouseEvent* event) {
    // A click is emitted only when the tracker accepts the release as ending a press over this
    // key.
    if (click_.release(this, event)) emit Click();
}

QPixmap GlyphPad::GlyphFace(int g, bool lit) {
    // g counts from 0 but files from 1: key 0 reads Glyph1.png and Glyph1Lit.png, while its drawn
    // fallback shows "0".
    const QString file =
        QStringLiteral("Glyph%1%2.png").arg(g + 1).arg(lit ? QStringLiteral("Lit") : QString());
    return GamePicture(keypadPicture(file), KeyFaceSize,
                       [g, lit] { return drawnKey(QString::number(g), lit); });
}

QPixmap GlyphPad::EngageFace(bool engage) {
    return GamePicture(
        QString::fromLatin1(engage ? GatePanelArt::EngageOn : GatePanelArt::EngageOff), KeyFaceSize,
        [engage] { return drawnKey(engage ? QStringLiteral("ENG") : QStringLiteral("OFF"), !engage); });
}

QPixmap GlyphPad::ShieldFace(bool raise) {
    return GamePicture(QString::fromLatin1(raise ? GatePanelArt::ShieldOn : GatePanelArt::ShieldOff),
                       KeyFaceSize, [raise] { return drawnKey(QStringLiteral("SHI"), !raise); });
}

GlyphPad::GlyphPad(QWidget* parent) : QWidget(parent) {
    setFixedSize(GatePanelLayout::GlyphPad.size());
    for (int g = 0; g < GlyphKeypad::GlyphCount; ++g) {
        auto* key = new KeypadKey([g](bool lit) { return GlyphFace(g, lit); },
                                  [this, g] { return !keypad_.KeyEnabled(g); }, this);
        key->setGeometry(GatePanelLayout::GlyphKey(g));
        // pressGlyph itself ignores clicks while the pad is disabled or the key is already down.
        connect(key, &KeypadKey::Click, this, [this, g] { keypad_.pressGlyph(g); });
        glyphs_[g] = key;
    }
    // Lit means Shi is false, so the lit face is ShieldFace(false), the off art; Engage below
    // works the same way.
    shield_ =
        new KeypadKey([](bool lit) { return ShieldFace(!lit); }, [this] { return !keypad_.Shi(); }, this);
    shield_->setGeometry(GatePanelLayout::ShieldKey);
    // The keypad only reports the current state and count; it does not flip Shi itself.
    connect(shield_, &KeypadKey::Click, &keypad_, &GlyphKeypad::pressShield);
    engage_ =
        new KeypadKey([](bool lit) { return EngageFace(!lit); }, [this] { return !keypad_.Eng(); }, this);
    engage_->setGeometry(GatePanelLayout::EngageKey);
    connect(engage_, &KeypadKey::Click, &keypad_, &GlyphKeypad::pressEngage);

    // Changed does not say which key moved, so refresh repaints them all.
    connect(&keypad_, &GlyphKeypad::Changed, this, &GlyphPad::refresh);
    for (int g = 0; g < GlyphKeypad::GlyphCount; ++g)
        glyphs_[g]->setObjectName(QStringLiteral("Glyph(%1)").arg(g));
    engage_->setObjectName(QStringLiteral("Engage"));
    shield_->setObjectName(QStringLiteral("Shield"));
}

void GlyphPad::refresh() {
    for (KeypadKey* key : glyphs_)
        key->update();
    engage_->update();
    shield_->update();
}

} // namespace ovs
