#include "widgets/ShownPicture.h"

#include <QCache>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <functional>

namespace ovs {

namespace {

struct Shown {
    qint64 picture;
    QSize device;
    bool operator==(const Shown&) const = default;
};
size_t qHash(const Shown& key, size_t seed = 0) {
    return qHashMulti(seed, key.picture, key.device.width(), key.device.height());
}

// The scaled copies, by the picture they show and their size; the oldest go first. The main
// screen's scene and its panels at 3840 x 2160 take about 120 MB.
constexpr qsizetype KeptKilobytes = 320 * 1024;
QCache<Shown, QPixmap>& kept() {
    static QCache<Shown, QPixmap> cache(KeptKilobytes);
    return cache;
}
qint64 rescales = 0;

qreal deviceRatio(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : 1;
}

// Only a painter that moves things (no turning, no scaling of its own) draws the kept copy 1:1.
bool drawsAsIs(const QPainter& painter) {
    return painter.transform().type() <= QTransform::TxTranslate;
}

QSize devicePixels(QSizeF size, qreal dpr) {
    return QSize(qRound(size.width() * dpr), qRound(size.height() * dpr));
}

template <class Picture> const QPixmap* scaledCopy(const Picture& picture, QSize device, qreal dpr) {
    const Shown key{picture.cacheKey(), device};
    if (const QPixmap* copy = kept().object(key)) return copy;
    ++rescales;
    QPixmap scaled;
    if constexpr (std::is_same_v<Picture, QImage>)
        scaled = QPixmap::fromImage(picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        scaled = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    auto* copy = new QPixmap(scaled);
    const qsizetype kilobytes = qsizetype(device.width()) * device.height() * 4 / 1024 + 1;
    if (!kept().insert(key, copy, kilobytes)) return nullptr; // too big to keep: drawn scaled
    return kept().object(key);
}

template <class Picture> void drawShown(QPainter& painter, const QRectF& target, const Picture& picture) {
    if (picture.isNull() || target.isEmpty()) return;
    const qreal dpr = deviceRatio(painter);
    const QSize device = devicePixels(target.size(), dpr);
    if (picture.size() == device && qFuzzyCompare(picture.devicePixelRatio(), dpr)) {
        if constexpr (std::is_same_v<Picture, QImage>)
            painter.drawImage(target.topLeft(), picture);
        else
            painter.drawPixmap(target.topLeft(), picture);
        return;
    }
    if (const QPixmap* copy = drawsAsIs(painter) ? scaledCopy(picture, device, dpr) : nullptr) {
        painter.drawPixmap(target.topLeft(), *copy);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if constexpr (std::is_same_v<Picture, QImage>)
        painter.drawImage(target, picture);
    else
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
    painter.restore();
}

QRectF atOwnSize(QPointF at, QSizeF size) {
    return QRectF(at, size);
}

} // namespace

void DrawShown(QPainter& painter, QPointF at, const QPixmap& picture) {
    drawShown(painter, atOwnSize(at, picture.deviceIndependentSize()), picture);
}

void DrawShown(QPainter& painter, const QRectF& target, const QPixmap& picture) {
    drawShown(painter, target, picture);
}

void DrawShown(QPainter& painter, QPointF at, const QImage& picture) {
    drawShown(painter, atOwnSize(at, picture.deviceIndependentSize()), picture);
}

void DrawShown(QPainter& painter, const QRectF& target, const QImage& picture) {
    drawShown(painter, target, picture);
}

QPixmap SharpPicture(QSize size, qreal dpr, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(devicePixels(size, dpr));
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    return picture;
}

qint64 ShownPictureRescales() {
    return rescales;
}

void ForgetShownPictures() {
    kept().clear();
}

} // namespace ovs
