#include "widgets/CityTurnButon.h"

#include "runtime/Paths.h"
#include "widgets/KitArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace ovs {

namespace {

// A plain silhouette of the city, turned to the frame's angle, for a frame whose picture is
// missing: the animation goes on.
QPixmap drawnFrame(int frame) {
    QPixmap pixmap(CityTurnButon::FrameWidth, CityTurnButon::FrameHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int horizon = 190;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(2, 8, 20));
    sky.setColorAt(1, QColor(10, 44, 70));
    p.fillRect(0, 0, pixmap.width(), horizon, sky);
    p.fillRect(0, horizon, pixmap.width(), pixmap.height() - horizon, QColor(3, 22, 36));
    const double turn = 2 * M_PI * frame / CityTurnButon::FrameCount;
    p.setPen(Qt::NoPen);
    for (int tower = 0; tower < 9; ++tower) {
        const double angle = turn + tower * 2 * M_PI / 9;
        const double x = 152 + 95 * qSin(angle);
        const double depth = qCos(angle);
        const double height = 30 + (tower * 37) % 60;
        p.setBrush(QColor(30, 90 + int(40 * depth), 120 + int(40 * depth)));
        p.drawRect(QRectF(x - 6, horizon - height, 12, height));
    }
    p.setBrush(QColor(90, 200, 230));
    p.drawRect(QRectF(146, horizon - 120, 12, 120));
    return pixmap;
}

} // namespace

CityTurnButon::CityTurnButon(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(100);
    connect(&timer_, &Timer::tick, this, &CityTurnButon::tick);
}

QString CityTurnButon::FramePath(int frame) {
    return QStringLiteral("lostcity\\TLC (%1).ovs").arg(frame);
}

void CityTurnButon::Load() {
    resize(FrameWidth, FrameHeight);
    timer_.setEnabled(true);
}

void CityTurnButon::tick() {
    frame_ = (frame_ + 1) % FrameCount;
    // Frames are read as they come rather than kept: 101 of them would hold 37 MB.
    const QImage image = ReadPicture(GamePath(FramePath(frame_)));
    missing_ = image.size() != QSize(FrameWidth, FrameHeight);
    picture_ = missing_ ? drawnFrame(frame_) : QPixmap::fromImage(image);
    update();
}

void CityTurnButon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // A new frame every tick: scaled as it is drawn.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isNull()) p.drawPixmap(rect(), picture_);
}

} // namespace ovs
