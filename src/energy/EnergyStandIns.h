#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace ovs {

// What the energy controls draw when one of their pictures is missing: a plain rounded plate of
// that size, filled, with a one-pixel rim.
QPixmap DrawnPlate(QSize size, const QColor& rim, const QColor& fill, qreal radius);

} // namespace ovs
