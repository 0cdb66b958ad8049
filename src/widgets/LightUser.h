#pragma once

#include "widgets/KitArt.h"

#include <QSize>
#include <QVariantMap>

namespace ovs {

// The indicator lamp: a sheet of two columns (lit, out) and two rows (Light 0 red, Light 1
// green), 615 x 720 twips, seen through a 300 x 315 window.
class LightUser : public SpriteWindow {
    Q_OBJECT
public:
    static constexpr int OutShift = -300;
    static constexpr int SecondRowShift = -375;

    static constexpr QSize SheetSize{41, 48};
    // The sheet picture, or a drawn one when it is missing.
    static QPixmap Sheet();

    explicit LightUser(QWidget* parent = nullptr);

    // Only 1 lights the lamp.
    int Switch() const { return switch_; }
    void setSwitch(int value);
    // 1 the second colour row, anything else the first.
    int Light() const { return light_; }
    void setLight(int value);
    // Enabled (of OwnEnabled) is kept for the screens; the lamp looks the same either way.
    void ReInit();

    // The values a screen stores with a placed lamp: "Switch" and "Light".
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

private:
    int switch_ = 0;
    int light_ = 0;
};

} // namespace ovs
