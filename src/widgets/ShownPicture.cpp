#include "widgets/ShownPicture.h"

#include <QCache>
#include <QEvent>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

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

// A scaled copy, and the window it was made for.
struct Copy {
    QImage picture;
    const QWidget* window;
};

// Copies are kept for the small pictures only (buttons, lamps, gauges, frames of an animation),
// which are drawn often and cost little to keep; a large one (a screen's background, a panel) is
// scaled anew, smoothly, for the part of it that is drawn, so that a scaled screen holds no more
// than the screen itself. The oldest copies go first, and a window's go when it closes.
constexpr qsizetype KeptDevicePixels = 512 * 512;
constexpr qsizetype KeptKilobytes = 16 * 1024;
QCache<Shown, Copy>& kept() {
    static QCache<Shown, Copy> cache(KeptKilobytes);
    return cache;
}
qint64 rescales = 0;

void forgetWindow(const QWidget* window) {
    const QList<Shown> keys = kept().keys();
    for (const Shown& key : keys)
        if (const Copy* copy = kept().object(key); copy && copy->window == window) kept().remove(key);
}

// Drops a window's copies when the program hides it (not when the desktop minimises it) or when it
// goes.
class WindowWatch : public QObject {
public:
    void watch(QWidget* window) {
        if (watched_.contains(window)) return;
        watched_.append(window);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const bool closed =
            event->type() == QEvent::Destroy || (event->type() == QEvent::Hide && !event->spontaneous());
        if (closed) {
            forgetWindow(static_cast<QWidget*>(object));
            watched_.removeAll(object);
            object->removeEventFilter(this);
        }
        return false;
    }

private:
    QList<QPointer<QObject>> watched_;
};

// The window a painter draws into, when it draws a widget.
const QWidget* windowOf(const QPainter& painter) {
    static WindowWatch watch;
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Widget) return nullptr;
    QWidget* window = static_cast<QWidget*>(device)->window();
    watch.watch(window);
    return window;
}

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

template <class Picture>
const QImage* scaledCopy(const Picture& picture, QSize device, qreal dpr, const QWidget* window) {
    const Shown key{picture.cacheKey(), device};
    if (const Copy* copy = kept().object(key)) return &copy->picture;
    ++rescales;
    QImage scaled;
    if constexpr (std::is_same_v<Picture, QImage>)
        scaled = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        scaled = picture.toImage().scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    const qsizetype kilobytes = qsizetype(device.width()) * device.height() * 4 / 1024 + 1;
    if (!kept().insert(key, new Copy{scaled, window}, kilobytes)) return nullptr; // drawn scaled
    return &kept().object(key)->picture;
}

template <class Picture> void drawShown(QPainter& painter, const QRectF& target, const Picture& picture) {
    if (picture.isNull() || target.isEmpty()) return;
    const qreal dpr = deviceRatio(painter);
    const QSize device = devicePixels(target.size(), dpr);
    if (picture.size() == device && qFuzzyCompare(picture.devicePixelRatio(), dpr)) {
        DrawPixelForPixel(painter, target.topLeft(), picture);
        return;
    }
    const bool small = qsizetype(device.width()) * device.height() <= KeptDevicePixels;
    if (small && drawsAsIs(painter)) {
        if (const QImage* copy = scaledCopy(picture, device, dpr, windowOf(painter))) {
            DrawPixelForPixel(painter, target.topLeft(), *copy);
            return;
        }
    }
    // Scaled as it is drawn: only the part inside the painter's clip (what is repainted) is worked.
    ++rescales;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if constexpr (std::is_same_v<Picture, QImage>)
        painter.drawImage(target, picture);
    else
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
    painter.restore();
}

// Draws the picture in the device's own pixels when it is made at the painter's ratio.
bool copiedPixelForPixel(QPainter& painter, QPointF at, const QImage& picture, const QRegion& only = {}) {
    const qreal dpr = picture.devicePixelRatio();
    if (dpr == 1 || picture.colorCount() > 0 || !qFuzzyCompare(deviceRatio(painter), dpr) ||
        !drawsAsIs(painter))
        return false;
    // The same pixels, seen at a ratio of 1 (no copy is made).
    const QImage pixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                        picture.format());
    // Where the picture goes, in the widget's coordinates and in the device's pixels.
    const QPointF topLeft = painter.worldTransform().map(at);
    const QPoint device(qRound(topLeft.x() * dpr), qRound(topLeft.y() * dpr));
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    if (only.isEmpty()) {
        painter.drawImage(device, pixels);
    } else {
        for (const QRect& part : only) {
            // The part in the picture's pixels, grown to whole pixels.
            const QRectF scaled((QPointF(part.topLeft()) - topLeft) * dpr, QSizeF(part.size()) * dpr);
            const QRect source = scaled.toAlignedRect().intersected(pixels.rect());
            if (!source.isEmpty()) painter.drawImage(device + source.topLeft(), pixels, source);
        }
    }
    painter.restore();
    return true;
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

void DrawPixelForPixel(QPainter& painter, QPointF at, const QImage& picture, const QRegion& only) {
    if (!copiedPixelForPixel(painter, at, picture, only)) painter.drawImage(at, picture);
}

void DrawPixelForPixel(QPainter& painter, QPointF at, const QPixmap& picture) {
    if (!copiedPixelForPixel(painter, at, picture.toImage())) painter.drawPixmap(at, picture);
}

QPixmap SharpPicture(QSize size, qreal dpr, const std::function<void(QPainter&)>& draw,
                     const QColor& ground) {
    QPixmap picture(devicePixels(size, dpr));
    picture.setDevicePixelRatio(dpr);
    picture.fill(ground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    return picture;
}

qint64 ShownPictureRescales() {
    return rescales;
}

qsizetype ShownPicturesKept() {
    return kept().size();
}

void ForgetShownPictures() {
    kept().clear();
}

} // namespace ovs
