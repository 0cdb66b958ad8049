/*
 * Draws one address book cartouche. Two prerendered looks, bright glyphs and dim glyphs over the
 * same plate, are kept, and paintEvent picks one by hover before adding borders whose colour
 * follows the focus. LoadChevrons stores the seven glyph numbers and rebuilds both looks, while
 * Cls sets both back to the bare plate. The name and LOCK labels cover part of the cartouche, so
 * an event filter sends their double clicks through the same path, which emits SelectPlanet with a
 * copy of the name. ReadProperties and WriteProperties store the LOCK and PlanetName values.
 */
#include "gate/CartoucheOBV.h"

#include "gate/GatePanelLayout.h"
#include "gate/GlyphDhd.h"
#include "gate/KeyedPicture.h"
#include "runtime/Paths.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace ovs {

namespace {

using GatePanelLayout::CartoucheCell;
using GatePanelLayout::CartoucheSize;

QPixmap drawnPlate() {
    return DrawnPicture(CartoucheSize.width(), CartoucheSize.height(), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 18, 28));
        p.drawRoundedRect(QRectF(0, 0, CartoucheSize.width(), CartoucheSize.height()), 6, 6);
    });
}

} // namespace

CartoucheOBV::CartoucheOBV(QWidget* parent) : QWidget(parent) {
    setFixedSize(CartoucheSize);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::PointingHandCursor);

    const QRect nameBox = GatePanelLayout::CartoucheName;
    nameLabel_ = new QLabel(planetName_, this);
    nameLabel_->setObjectName(QStringLiteral("NameLabel"));
    nameLabel_->setFont(GameFont(QStringLiteral("Courier New"), 8.25));
    nameLabel_->setStyleSheet(QStringLiteral("color: rgb(0, 255, 255); background: transparent;"));
    nameLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    nameLabel_->setWordWrap(true);
    // The name takes the top half of the name box plus 4 pixels, aligned to its bottom, and the
    // LOCK label fills what is left. With a box 40 high, the name gets 24 pixels and the LOCK
    // label starts 24 down and is 16 high.
    nameLabel_->setGeometry(nameBox.x(), nameBox.y(), nameBox.width(), nameBox.height() / 2 + 4);

    lockLabel_ = new QLabel(QStringLiteral("LOCK"), this);
    lockLabel_->setObjectName(QStringLiteral("LockLabel"));
    lockLabel_->setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lockLabel_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background: transparent;"));
    lockLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lockLabel_->setGeometry(nameBox.x(), nameBox.y() + nameBox.height() / 2 + 4, nameBox.width(),
                            nameBox.height() / 2 - 4);
    lockLabel_->hide();

    // Without the filter, a double click landing on a label would not reach this widget.
    for (QLabel* label : {nameLabel_, lockLabel_})
        label->installEventFilter(this);
    // Both looks start as the bare plate until LoadChevrons draws the glyphs.
    Cls();
}

void CartoucheOBV::LoadChevrons(qint16 ch1, qint16 ch2, qint16 ch3, qint16 ch4, qint16 ch5, qint16 ch6,
                                qint16 ch7) {
    chevrons_ = {ch1, ch2, ch3, ch4, ch5, ch6, ch7};
    // Both looks are drawn here once, so paintEvent and hovering never redraw the glyphs.
    WithFocus = look(true);
    WithOutFocus = look(false);
    update();
}

QPixmap CartoucheOBV::look(bool bright) const {
    QPixmap plate =
        GamePicture(QString::fromLatin1(GatePanelArt::CartoucheBackground), CartoucheSize, drawnPlate);
    QPainter p(&plate);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int position = 1; position <= 7; ++position) {
        // The stored numbers are glyph numbers, and + 1 gives the picture number. A glyph picture
        // that fails to load leaves its cell empty.
        const QImage glyph = KeyedPicture(GlyphDhd::GlyphFile(Chevron(position) + 1, bright), 0x000000);
        if (!glyph.isNull()) p.drawImage(CartoucheCell(position), glyph);
    }
    return plate;
}

qint16 CartoucheOBV::Chevron(int index) const {
    // Any index outside 1 to 7 reads as glyph 0 instead of indexing past the array.
    return index >= 1 && index <= 7 ? chevrons_[index - 1] : qint16(0);
}

void CartoucheOBV::Cls() {
    const QPixmap plate =
        GamePicture(QString::fromLatin1(GatePanelArt::CartoucheBackground), CartoucheSize, drawnPlate);
    WithFocus = plate;
    WithOutFocus = plate;
    update();
}

void CartoucheOBV::setGateLock(qint32 lock) {
    gateLock_ = lock;
    // Any lock other than 0 shows LOCK.
    lockLabel_->setVisible(lock != 0);
}

void CartoucheOBV::setPlanetName(const QString& name) {
    planetName_ = name;
    nameLabel_->setText(name);
}

void CartoucheOBV::ReadProperties(const QVariantMap& bag) {
    setGateLock(bag.value(QStringLiteral("LOCK"), 0).toInt());
    // A bag without PlanetName falls back to the same default as the member's initializer.
    setPlanetName(bag.value(QStringLiteral("PlanetName"), tr("PLANETE INCONUE")).toString());
}

QVariantMap CartoucheOBV::WriteProperties() const {
    return {{QStringLiteral("LOCK"), gateLock_}, {QStringLiteral("PlanetName"), planetName_}};
}

void CartoucheOBV::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(0, 0), hovered_ ? WithFocus : WithOutFocus);
    // Shape2: one border round the whole cartouche and one round each glyph cell.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(BordersColour(), 1));
    p.setBrush(Qt::NoBrush);
    // The 0.5 inset keeps the 1-pixel pen inside the widget on pixel centres.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    for (int position = 1; position <= 7; ++position)
        p.drawRoundedRect(QRectF(CartoucheCell(position)).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void CartoucheOBV::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void CartoucheOBV::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void CartoucheOBV::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The signal takes a non-const reference, so it gets a copy, and a receiver that changes it
    // leaves planetName_ untouched.
    QString name = planetName_;
    emit SelectPlanet(name);
}

void CartoucheOBV::focusInEvent(QFocusEvent*) {
    // Repainting picks up BordersColour, which depends on the focus.
    update();
}

void CartoucheOBV::focusOutEvent(QFocusEvent*) {
    update();
}

bool CartoucheOBV::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
        // Returning true keeps the label from handling the double click as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ovs
