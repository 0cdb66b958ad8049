#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// Pieces of the gate control room's look shared by its pictures: recessed wells, engraved labels,
// screws, and the glyph pictures of the address book and the dial device.
namespace datagen::gate {

// A recess in the console with a bevelled lip, dark inside.
void well(QPainter& p, const QRectF& r, qreal radius, const QColor& inside = QColor(2, 8, 14));

// A plate of dark steel with a cyan-lit rim.
void consolePlate(QPainter& p, const QRectF& r, qreal radius, const QColor& rim = QColor(30, 110, 130));

// An engraved caption in the title face, letter-spaced, centred in r.
void caption(QPainter& p, const QRectF& r, const QString& text, int pixels, const QColor& colour,
             Qt::Alignment align = Qt::AlignCenter);

void screw(QPainter& p, const QPointF& at, qreal radius = 2.4);

// A glyph as the address book and the dial device show it, filling `box`: bright (lit, the hover
// look and a placed glyph) or dim, every pixel solid so that it stands on a colour key.
void paintKeyedGlyph(QPainter& p, int glyph, const QRectF& box, bool bright);

} // namespace datagen::gate
