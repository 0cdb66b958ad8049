#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

// The furniture of the game's screens drawn over a scene: the frame, the title plate and the
// recesses in which the controls sit.
namespace datagen::panel {

// Darkens the scene so that the controls read over it; `strength` 0 to 1.
void Shade(QPainter& p, const QRectF& area, qreal strength);
// The screen's outer frame, as round the roster.
void Frame(QPainter& p, QSize size);
// A bevelled steel plate with a lit rim (the title's, the notice's).
void Plate(QPainter& p, const QRectF& r, const QColor& rim, qreal radius = 6);
// A dark recess round a control's place, `r` being the control itself.
void Recess(QPainter& p, const QRectF& r, const QColor& rim);
// A small caption in the title font.
void Caption(QPainter& p, const QRectF& r, const QString& text, int pixels, Qt::Alignment align,
             const QColor& colour);

} // namespace datagen::panel
