/*
 * Builds the address book drawer: a PictureBox showing the drawer art, a handle child whose clicks
 * drive the DrawerSlide, and five cartouches placed in their slots, each one's SelectPlanet
 * re-emitted with its index. The slide reports its left edge through Moved, and follow moves the
 * drawer sideways to match.
 */
#include "gate/AddressBookDrawer.h"

#include "gate/CartoucheOBV.h"
#include "gate/GatePanelLayout.h"
#include "runtime/Twips.h"
#include "widgets/KitArt.h"

#include <QPainter>

namespace ovs {

namespace {

using GatePanelLayout::Drawer;

QPixmap drawnDrawer() {
    return DrawnPicture(Drawer.width(), Drawer.height(), [](QPainter& p) {
        p.setPen(QPen(QColor(40, 90, 110), 1));
        p.setBrush(QColor(5, 14, 22));
        // The 0.5 offset with width - 1 puts the 1-pixel pen on pixel centres, so the border stays
        // sharp and inside the picture.
        p.drawRect(QRectF(0.5, 0.5, Drawer.width() - 1, Drawer.height() - 1));
    });
}

QPixmap drawnHandle() {
    const QRect handle = GatePanelLayout::DrawerHandle;
    return DrawnPicture(handle.width(), handle.height(), [handle](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 60, 76));
        p.drawRoundedRect(QRectF(0, 0, handle.width(), handle.height()), 4, 4);
        p.setBrush(QColor(90, 220, 240));
        // Three dots 12 pixels apart, at i = -1, 0 and 1 about the handle's middle.
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(handle.width() / 2.0, handle.height() / 2.0 + i * 12), 2.5, 2.5);
    });
}

} // namespace

AddressBookDrawer::AddressBookDrawer(QWidget* parent) : PictureBox(parent) {
    setObjectName(QStringLiteral("gauche"));
    // drawnDrawer is handed to GamePicture together with the art file name and the drawer's size.
    setPicture(GamePicture(QString::fromLatin1(GatePanelArt::DrawerBackground), Drawer.size(), drawnDrawer));
    setGeometry(Drawer);

    handle_ = new PictureBox(this);
    handle_->setObjectName(QStringLiteral("Image2"));
    handle_->setPicture(GamePicture(QString::fromLatin1(GatePanelArt::DrawerHandle),
                                    GatePanelLayout::DrawerHandle.size(), drawnHandle));
    handle_->setGeometry(GatePanelLayout::DrawerHandle);
    handle_->setCursor(Qt::PointingHandCursor);
    // The handle only forwards clicks; DrawerSlide decides the motion and answers through Moved.
    connect(handle_, &PictureBox::Click, &slide_, &DrawerSlide::Click);

    for (int i = 0; i < CartoucheCount; ++i) {
        auto* cartouche = new CartoucheOBV(this);
        cartouche->setObjectName(QStringLiteral("GFTK(%1)").arg(i));
        cartouche->move(GatePanelLayout::CartoucheSlot(i).topLeft());
        // The hidden cartouches are still created, so GFTK(index) returns a widget for every index
        // from 0 to 4.
        cartouche->setVisible(i == 0);
        connect(cartouche, &CartoucheOBV::SelectPlanet, this,
                [this, i](QString& name) { emit SelectPlanet(i, name); });
        cartouches_[i] = cartouche;
    }

    connect(&slide_, &DrawerSlide::Moved, this, &AddressBookDrawer::follow);
    // Places the drawer once at the slide's starting edge, before any Moved arrives.
    follow(slide_.Left());
}

void AddressBookDrawer::follow(int left) {
    // Px converts the slide's left edge, and the current y is kept, so the drawer moves only
    // sideways.
    move(Px(left), y());
}

} // namespace ovs
