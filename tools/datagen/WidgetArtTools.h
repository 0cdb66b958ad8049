#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Shared look of the controls' art: the one palette of the game and the shapes its plates use.
namespace datagen::art {

// Deep ocean, glowing cyan, dark metal, alarm red.
inline const QColor Abyss(3, 12, 22);
inline const QColor Ocean(6, 40, 62);
inline const QColor Teal(14, 92, 112);
inline const QColor Cyan(70, 215, 245);
inline const QColor Glow(170, 245, 255);
inline const QColor MetalLight(58, 74, 86);
inline const QColor MetalDark(14, 21, 27);
inline const QColor Alarm(225, 55, 45);

// A small fixed generator, so that every build paints the same pictures.
struct Dice {
    quint32 state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * next(); }
};

// A transparent picture with antialiased painting ready.
QImage canvas(int width, int height);
void smooth(QPainter& p);

// A rectangle with its corners cut at 45 degrees.
QPainterPath chamfered(const QRectF& r, qreal cut);

// A plate of dark metal, lighter at the top, with a one-pixel rim.
void metalPlate(QPainter& p, const QPainterPath& shape, const QRectF& bounds, const QColor& rim);

// A colour with another alpha.
inline QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

// Saves as PNG whatever the file's extension; false when it could not be written.
bool savePng(const QImage& image, const QString& path);

} // namespace datagen::art
