#include "widgets/Bouton.h"

#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"
#include "widgets/TextFit.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace ovs {

namespace {

QFont captionFont() {
    return GameFont(QStringLiteral("Neuropol X Free"), 11.25, true);
}

// A plain bevelled plate in the theme's colour when the face pictures are missing.
QPixmap drawnFace(Bouton::Face face) {
    const bool red = face == Bouton::red_out || face == Bouton::red_in;
    const bool lit = face == Bouton::blue_in || face == Bouton::red_in;
    QColor tint = red ? QColor(200, 40, 40) : QColor(30, 150, 200);
    if (!lit) tint = tint.darker(170);
    return DrawnPicture(Bouton::FaceWidth, Bouton::FaceHeight, [&](QPainter& p) {
        QLinearGradient fill(0, 0, 0, Bouton::FaceHeight);
        fill.setColorAt(0, tint.lighter(140));
        fill.setColorAt(1, tint.darker(160));
        p.setBrush(fill);
        p.setPen(QPen(lit ? tint.lighter(180) : tint.lighter(120), 1.5));
        p.drawRoundedRect(QRectF(1, 1, Bouton::FaceWidth - 2, Bouton::FaceHeight - 2), 6, 6);
    });
}

} // namespace

QPixmap Bouton::FacePicture(Face face) {
    static const char* const names[] = {"blue_out", "blue_in", "red_out", "red_in"};
    return GamePicture(QStringLiteral("Interface\\Widgets\\%1.png").arg(QLatin1String(names[face])),
                       QSize(FaceWidth, FaceHeight), [face] { return drawnFace(face); });
}

Bouton::Bouton(QWidget* parent) : QWidget(parent) {
    setFixedSize(FaceWidth, FaceHeight);
    setMouseTracking(true);
    setFont(captionFont());
}

void Bouton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Bouton::setColorr(int colorr) {
    colorr_ = colorr;
    if (colorr == 1)
        showFace(blue_out);
    else if (colorr == 2)
        showFace(red_out);
}

void Bouton::ReadProperties(const QVariantMap& bag) {
    setCaption(bag.value(QStringLiteral("Caption"), QString()).toString());
    setColorr(bag.value(QStringLiteral("Color"), 1).toInt());
}

QVariantMap Bouton::WriteProperties() const {
    return {{QStringLiteral("Caption"), caption_}, {QStringLiteral("Color"), colorr_}};
}

void Bouton::showFace(Face face) {
    if (face == face_) return;
    face_ = face;
    update();
}

void Bouton::pointerAway() {
    if (mouseGrabber() == this) releaseMouse();
    if (colorr_ == 1)
        showFace(blue_out);
    else if (colorr_ == 2)
        showFace(red_out);
}

QRect Bouton::captionRect() const {
    if (caption_.isEmpty()) return {};
    const QFontMetrics metrics(font());
    QRect area(0, 0, metrics.horizontalAdvance(caption_), metrics.height());
    area.moveCenter(rect().center());
    return area;
}

void Bouton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(0, 0), faces_[face_].get());
    if (caption_.isEmpty()) return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    DrawFittedText(p, rect(), Qt::AlignCenter, caption_);
}

void Bouton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The face follows the pointer with the moves alone: the button holds the mouse while the
    // pointer is over it and lets go as soon as a move lands outside.
    if (at.x() < 0 || at.y() < 0 || at.x() > width() - 1 || at.y() > height() - 1) {
        pointerAway();
        return;
    }
    if (colorr_ == 1)
        showFace(blue_in);
    else if (colorr_ == 2)
        showFace(red_in);
    if (mouseGrabber() != this && isVisible()) grabMouse();
    setCursor(Qt::PointingHandCursor);
}

void Bouton::mousePressEvent(QMouseEvent* event) {
    secondRelease_ = IsSecondPressOfDoubleClick(event);
    pressOnCaption_ = !secondRelease_ && captionRect().contains(event->position().toPoint());
    if (pressOnCaption_) emit Click();
}

void Bouton::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressOnCaption_ && !secondRelease_ && rect().contains(event->position().toPoint())) emit Click();
    pressOnCaption_ = false;
    secondRelease_ = false;
}

void Bouton::leaveEvent(QEvent*) {
    // The window system may take the pointer elsewhere without a move landing outside.
    if (isEnabled()) pointerAway();
}

void Bouton::hideEvent(QHideEvent*) {
    // A panel button often hides its own panel: it must not come back lit, nor keep the mouse.
    pointerAway();
}

void Bouton::changeEvent(QEvent* event) {
    // A disabled button keeps its face but must not keep the whole screen's mouse.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && mouseGrabber() == this) releaseMouse();
    QWidget::changeEvent(event);
}

} // namespace ovs
