#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// The places of the city, painted at any size: the loading screen's pictures and the panels'
// backgrounds show the same city. Each scene fills `area` whole.
namespace datagen::scene {

// A soft round light: white at the heart, `colour` around it, fading out at `radius`.
void Light(QPainter& p, QPointF centre, qreal radius, const QColor& colour, qreal strength = 1.0);

// Night sky with stars down to `horizon`, a haze above it, and the pale ringed planet.
void NightSky(QPainter& p, const QRectF& area, qreal horizon, quint32 seed);
// Dark sea from `horizon` down, with swell lines.
void NightSea(QPainter& p, const QRectF& area, qreal horizon, quint32 seed);

// The city of towers on its platform, standing on the water line at `base` (its centre), `height`
// tall, mirrored in the sea below.
void CityOfTowers(QPainter& p, QPointF base, qreal height, qreal seaBottom);
// The small ship of the hangar, seen from the side, nose to the right, `length` long.
void Jumper(QPainter& p, QPointF centre, qreal length);
// The ring gate, face on, with its glyph band, nine chevrons and, when `open`, the event horizon.
void RingGate(QPainter& p, QPointF centre, qreal radius, bool open);

// Whole scenes.
void CityAtSea(QPainter& p, const QRectF& area);
void GateRoom(QPainter& p, const QRectF& area);
void GeneratorHall(QPainter& p, const QRectF& area);
void OpenSea(QPainter& p, const QRectF& area);
void Hangar(QPainter& p, const QRectF& area, bool withJumper);
void ResearchHall(QPainter& p, const QRectF& area);
void Stores(QPainter& p, const QRectF& area);

} // namespace datagen::scene
