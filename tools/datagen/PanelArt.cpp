#include "Generator.h"
#include "PanelKit.h"
#include "SceneArt.h"
#include "WidgetArtTools.h"

#include "research/ResearchLayout.h"
#include "shell/ReguleArtLayout.h"
#include "stock/JumperLayout.h"

#include <QImage>
#include <QLinearGradient>

// The backgrounds of three of the main screen's panels (800 x 600), each a place of the city drawn
// round the controls that its panel places: the research halls, the hangar and the stores.
namespace {

using datagen::Say;

using namespace datagen;
using namespace datagen::art;

const QColor Rim(46, 180, 210);
const QColor Soft(30, 120, 145);

// A panel's picture: its place of the city, shaded by `shade`, the title plate at `title`, then
// what `furnish` adds round the controls, and the frame.
template <class Furnish>
QImage panelPicture(void (*place)(QPainter&, const QRectF&), qreal shade, const QRect& title,
                    Furnish furnish) {
    const QSize size(800, 600);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    smooth(p);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    place(p, all);
    panel::Shade(p, all, shade);
    panel::Plate(p, QRectF(title), Rim);
    furnish(p);
    panel::Frame(p, size);
    return image;
}

void emptyHangar(QPainter& p, const QRectF& area) {
    scene::Hangar(p, area, false);
}

QImage researchHalls() {
    using namespace ovs::ResearchLayout;
    return panelPicture(scene::ResearchHall, 0.55, Label1, [](QPainter& p) {
        panel::Recess(p, QRectF(LstAmelio), Soft);
        panel::Recess(p, QRectF(AmelioTitle), Soft);
        panel::Recess(p, QRectF(AmelioDesc), Soft);
        // The window on the halls: the research column between the arched windows.
        const QRectF view(HallView);
        panel::Recess(p, view, Soft);
        p.save();
        p.setClipRect(view);
        scene::ResearchHall(p, QRectF(view.left(), view.center().y() - 190, view.width(), 340));
        p.restore();
        panel::Caption(p, view.adjusted(10, 4, -10, -4), Say("SALLES DE RECHERCHE", "RESEARCH HALLS"), 11,
                       Qt::AlignRight | Qt::AlignBottom, QColor(150, 220, 235));
        // The clock and the button share one console along the bottom.
        const QRectF console = QRectF(Shape2).united(QRectF(BntAmelio)).adjusted(-4, -4, 4, 4);
        panel::Plate(p, console.adjusted(-6, -6, 6, 6), Soft, 8);
        scene::Light(p, QRectF(Shape2).center(), Shape2.width() * 0.6, Cyan, 0.18);
    });
}

QImage hangar() {
    using namespace ovs::JumperLayout;
    return panelPicture(emptyHangar, 0.5, Label4, [](QPainter& p) {
        // The bay in the middle, where the first jumper stands on its pad.
        const QRectF bay(Bay);
        panel::Recess(
            p, bay.adjusted(0, -(Bay.top() - JumperTitle.top()), 0, PBjumper.bottom() + 4 - Bay.bottom()),
            Soft);
        p.save();
        p.setClipRect(bay.adjusted(-4, -4, 4, 4));
        scene::Hangar(p, bay.adjusted(-40, -10, 40, 30), true);
        p.restore();
        panel::Recess(p, QRectF(SSJump), Soft);
        panel::Recess(p, QRectF(SSCity), Soft);
        panel::Caption(p, QRectF(SSJumpHeading), Say("SOUTE DU JUMPER", "JUMPER HOLD"), 12,
                       Qt::AlignLeft | Qt::AlignVCenter, QColor(170, 235, 250));
        panel::Caption(p, QRectF(SSCityHeading), Say("RÉSERVES DE LA CITÉ", "CITY STORES"), 12,
                       Qt::AlignRight | Qt::AlignVCenter, QColor(170, 235, 250));
        panel::Recess(p, QRectF(LargeDescriptioJumper), Soft);
        panel::Plate(p, QRectF(JumperButtons).adjusted(-10, -10, 10, 8), Soft, 8);
    });
}

QImage stores() {
    using namespace ovs::ReguleArtLayout;
    return panelPicture(scene::Stores, 0.25, Title, [](QPainter& p) {
        // The notice: a lit sign hung in the aisle, its cables up to the ceiling.
        const QRectF notice = QRectF(Notice).adjusted(-14, -14, 14, 14);
        p.setPen(QPen(QColor(80, 104, 118), 2));
        for (const qreal x : {notice.left() + 40, notice.right() - 40})
            p.drawLine(QPointF(x, Title.bottom() + 6), QPointF(x, notice.top()));
        scene::Light(p, notice.center(), notice.width() * 0.7, Cyan, 0.25);
        panel::Plate(p, notice, Rim, 10);
        // Warning marks at its corners: the stores are closed for now.
        p.setPen(Qt::NoPen);
        for (int corner = 0; corner < 4; ++corner) {
            const bool right = corner % 2 == 1;
            const bool bottom = corner / 2 == 1;
            const QPointF at(right ? notice.right() - 34 : notice.left() + 10,
                             bottom ? notice.bottom() - 14 : notice.top() + 8);
            for (int s = 0; s < 3; ++s) {
                p.setBrush(s % 2 == 0 ? Alarm : QColor(40, 14, 12));
                p.drawRect(QRectF(at.x() + s * 8, at.y(), 6, 6));
            }
        }
    });
}

bool generatePanelArt(const Context& context) {
    // The stores' picture has no words.
    return savePng(researchHalls(), context.output(QString::fromLatin1(ovs::ResearchLayout::Background))) &&
           savePng(hangar(), context.output(QString::fromLatin1(ovs::JumperLayout::Background))) &&
           (!context.writesWordless() ||
            savePng(stores(), context.output(QString::fromLatin1(ovs::ReguleArtLayout::Background))));
}

const Registration registration("panel art", generatePanelArt, datagen::Words::Drawn);

} // namespace
