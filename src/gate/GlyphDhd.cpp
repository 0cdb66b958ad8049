/*
 * Draws the dial device as a background picture with at most one glyph laid over it. The
 * DialDeviceCanvas overrides drive it: drawGlyph places the moving glyph and repaints, keepGlyph
 * paints it into the background for good, resetBackground returns to the starting picture, and
 * saveScratch writes the background out as a BMP. Glyph pictures are read on first request and
 * cached. Painting and Picture both lay the moving glyph over background_ without changing it.
 */
#include "gate/GlyphDhd.h"

#include "gate/GatePanelLayout.h"
#include "gate/KeyedPicture.h"
#include "runtime/GameFiles.h"
#include "runtime/Paths.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"

#include <QBuffer>
#include <QPainter>

namespace ovs {

namespace {

// A plain device when its picture is missing: a dark plate with the six slots marked.
QImage drawnDevice() {
    QImage image(GlyphDhd::Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(8, 20, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 90, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(DialDeviceAnimation::Centre, 40, 40);
    // One circle for each slot, 1 to SlotCount, at the centres the animation uses.
    for (int k = 1; k <= DialDeviceAnimation::SlotCount; ++k)
        p.drawEllipse(DialDeviceAnimation::SlotCentre(k), 22, 22);
    return image;
}

} // namespace

GlyphDhd::GlyphDhd(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Size);
    PicReset = ReadPicture(GamePath(QString::fromLatin1(GatePanelArt::DialDeviceBackground)));
    // Converted once here so every later draw into the background works on premultiplied pixels.
    PicReset =
        PicReset.isNull() ? drawnDevice() : PicReset.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A shared copy: painting into background_ detaches it, so PicReset keeps the starting
    // picture.
    background_ = PicReset;
}

QString GlyphDhd::GlyphFile(int n, bool bright) {
    // Glyph 7 bright gives "ModVelmoris\7mod1.bmp"; dim gives "ModVelmoris\7mod2.bmp".
    return QStringLiteral("ModVelmoris\\%1mod%2.bmp").arg(n).arg(bright ? 1 : 2);
}

const QImage& GlyphDhd::glyph(int n, bool bright) {
    // Bright pictures are stored under -n and dim ones under n, so both looks of a glyph stay
    // cached side by side.
    const int key = bright ? -n : n;
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) it = glyphs_.insert(key, KeyedPicture(GlyphFile(n, bright), 0x000000));
    return *it;
}

void GlyphDhd::resetBackground() {
    background_ = PicReset;
    // A reset also drops any glyph in flight.
    moving_ = {};
    update();
}

void GlyphDhd::saveScratch() {
    // The device's picture so far, kept in the game folder as the device always did.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB32 drops the alpha for the BMP; nothing is written when encoding fails.
    if (background_.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        WriteGameFile(GamePath(QStringLiteral("tmp.tmp")), bytes);
}

void GlyphDhd::drawGlyph(int n, bool bright, QPointF centre, double divisor) {
    // paintGlyph is const and only looks in the cache, so a glyph not read here would never be
    // drawn.
    glyph(n, bright); // read before the paint
    moving_ = {n, bright, centre, divisor};
    update();
}

void GlyphDhd::keepGlyph() {
    QPainter p(&background_);
    paintGlyph(p);
    // The painter must finish on background_ before it is cleared and repainted.
    p.end();
    // The glyph is now part of the background, so it is no longer drawn on top.
    moving_ = {};
    update();
}

void GlyphDhd::paintGlyph(QPainter& p) const {
    if (moving_.n == 0) return;
    const QImage image = glyphs_.value(moving_.bright ? -moving_.n : moving_.n);
    if (image.isNull()) return;
    // A 60 x 40 glyph with divisor 2 is drawn 30 x 20, centred on moving_.centre.
    const QSizeF size = QSizeF(image.size()) / moving_.divisor;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(moving_.centre - QPointF(size.width() / 2, size.height() / 2), size), image);
}

QImage GlyphDhd::Picture() const {
    QImage shown = background_;
    QPainter p(&shown);
    paintGlyph(p);
    return shown;
}

void GlyphDhd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(0, 0), background_);
    paintGlyph(p);
}

} // namespace ovs
