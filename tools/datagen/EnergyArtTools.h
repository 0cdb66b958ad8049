#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Shapes shared by the energy controls' pictures and the power-plant hall behind them.
namespace datagen::art {

// A transparent picture of that size holding a chamfered plate of dark metal with a lit rim, the
// base of the energy controls' pictures.
QImage chamferedPlate(QSize size, qreal cut, const QColor& rim);

// A pane of dark glass, lighter at the top, with a thin rim.
void glass(QPainter& p, const QPainterPath& shape, const QColor& top, const QColor& bottom,
           const QColor& rim);

// A dark recessed well, as the gauge's columns sit in.
void well(QPainter& p, const QRectF& r, bool safe);

// The round housing of a generator's core, 80 pixels across: lit, its ring glows; unlit (a
// stopped generator, seen through an empty indicator) it stays dark.
void coreHousing(QPainter& p, const QPointF& centre, bool lit);

} // namespace datagen::art
