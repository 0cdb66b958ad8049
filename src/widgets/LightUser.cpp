/*
 * Shows the indicator lamp by shifting its sprite sheet so that one of four cells fills the 300 x
 * 315 twip window: Switch picks the column and Light the row. Each setter shows the new cell at
 * once, and stored properties are read back through the same setters.
 */
#include "widgets/LightUser.h"

#include <QPainter>
#include <QRadialGradient>

namespace ovs {

namespace {

// Lit and out lamps, red above and green below, when the sheet picture is missing.
QPixmap drawnSheet() {
    return DrawnPicture(LightUser::SheetSize.width(), LightUser::SheetSize.height(), [&](QPainter& p) {
        const QColor colours[] = {QColor(255, 60, 50), QColor(60, 240, 120)};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                // The left column holds the lit lamps and the right column the same colours
                // darkened.
                const QColor colour = column == 0 ? colours[row] : colours[row].darker(400);
                const QPointF centre(column * 20 + 10, row * 25 + 10.5);
                QRadialGradient glow(centre - QPointF(2, 2), 9);
                glow.setColorAt(0, column == 0 ? colour.lighter(160) : colour.lighter(130));
                glow.setColorAt(1, colour);
                p.setPen(QPen(QColor(90, 110, 125), 1.2));
                p.setBrush(glow);
                p.drawEllipse(centre, 7.5, 7.5);
            }
    });
}

} // namespace

LightUser::LightUser(QWidget* parent) : SpriteWindow(300, 315, Sheet, parent) {
    ReInit();
}

QPixmap LightUser::Sheet() {
    return GamePicture(QStringLiteral("Interface\\Widgets\\LightUser.png"), SheetSize, drawnSheet);
}

void LightUser::setSwitch(int value) {
    switch_ = value;
    ReInit();
}

void LightUser::setLight(int value) {
    light_ = value;
    ReInit();
}

void LightUser::ReInit() {
    // Any Switch other than 1 shifts the sheet 300 twips left to the out column, and Light 1
    // shifts it 375 up to the green row.
    showCell(QPoint(switch_ == 1 ? 0 : OutShift, light_ == 1 ? SecondRowShift : 0));
}

void LightUser::ReadProperties(const QVariantMap& bag) {
    // A missing key reads as 0, which gives an out, red lamp.
    setSwitch(bag.value(QStringLiteral("Switch"), 0).toInt());
    setLight(bag.value(QStringLiteral("Light"), 0).toInt());
}

QVariantMap LightUser::WriteProperties() const {
    return {{QStringLiteral("Switch"), switch_}, {QStringLiteral("Light"), light_}};
}

} // namespace ovs
