/*
 * Draws the fallback plate inset by half a pixel, so the one-pixel rim covers whole pixels along
 * the picture's edge.
 */
#include "energy/EnergyStandIns.h"

#include "widgets/KitArt.h"

namespace ovs {

QPixmap DrawnPlate(QSize size, const QColor& rim, const QColor& fill, qreal radius) {
    return DrawnPicture(size.width(), size.height(), [&](QPainter& p) {
        p.setPen(QPen(rim, 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), radius, radius);
    });
}

} // namespace ovs
