#pragma once

#include "widgets/KitArt.h"

#include <QSize>
#include <QVariantMap>

namespace ovs {

// The two-position toggle switch: a click turns it over. A strip 495 twips wide seen through a
// 240 x 720 window, off at the strip's left edge and on 255 twips further.
class Interupteur : public SpriteWindow {
    Q_OBJECT
public:
    static constexpr int OnShift = -255;

    static constexpr QSize SheetSize{33, 48};
    // The sheet picture, or a drawn one when it is missing.
    static QPixmap Sheet();

    explicit Interupteur(QWidget* parent = nullptr);

    // 0 off, anything else on. Setting it by program redraws and reports nothing.
    int Switch() const { return switch_; }
    void setSwitch(int value);
    // Enabled (of OwnEnabled): clicks are ignored while false.
    void ReInit();

    // The value a screen stores with a placed switch: "Switch".
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

signals:
    // The new state after a click; a handler may change it.
    void Click(int& Switch);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int switch_ = 0;
    ClickTracker click_;
};

} // namespace ovs
