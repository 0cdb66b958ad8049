#include "Generator.h"
#include "PanelKit.h"
#include "SceneArt.h"
#include "WidgetArtTools.h"

#include "shell/SplashArtLayout.h"

#include <QImage>
#include <QLinearGradient>
#include <functional>

// The loading screen's six pictures (1024 x 768): the city of towers at sea, the ring gate, the
// generators, the sea, the hangar and the research halls. Each keeps a plain band along its bottom
// for the progress bar, the step text and the revision number. No pixel is magenta: the fade-in
// uses magenta as its transparent colour.
namespace {

using datagen::Say;

using namespace datagen;
using namespace datagen::art;
using namespace ovs::SplashArtLayout;

struct Scene {
    void (*paint)(QPainter&, const QRectF&);
    const char* caption;
    const char* englishCaption;
};

void hangarWithJumper(QPainter& p, const QRectF& area) {
    scene::Hangar(p, area, true);
}

const Scene Scenes[PictureCount] = {
    {scene::CityAtSea, "LA CITÉ DE VELMORIS", "THE CITY OF VELMORIS"},
    {scene::GateRoom, "L'ORBALUNE", "THE ORBALUNE"},
    {scene::GeneratorHall, "LES GÉNÉRATEURS ZARUDIZ", "THE ZARUDIZ GENERATORS"},
    {scene::OpenSea, "L'OCÉAN", "THE OCEAN"},
    {hangarWithJumper, "LE HANGAR DES RERAVA VODUDI", "THE RERAVA VODUDI HANGAR"},
    {scene::ResearchHall, "LES SALLES DE RECHERCHE", "THE RESEARCH HALLS"},
};

// The bottom band: dark steel, the groove of the progress bar, the places of the texts.
void band(QPainter& p) {
    const QRectF strip(Band);
    QLinearGradient fade(strip.topLeft() - QPointF(0, 40), strip.topLeft());
    fade.setColorAt(0, QColor(2, 8, 14, 0));
    fade.setColorAt(1, QColor(2, 8, 14, 235));
    p.fillRect(QRectF(strip.left(), strip.top() - 40, strip.width(), 40), fade);
    QLinearGradient steel(strip.topLeft(), strip.bottomLeft());
    steel.setColorAt(0, QColor(8, 20, 30, 245));
    steel.setColorAt(1, QColor(2, 6, 10, 250));
    p.fillRect(strip, steel);
    p.setPen(QPen(QColor(40, 150, 180), 1.5));
    p.drawLine(strip.topLeft(), strip.topRight());
    p.setPen(QPen(QColor(10, 40, 55), 1));
    p.drawLine(strip.topLeft() + QPointF(0, 4), strip.topRight() + QPointF(0, 4));
    panel::Recess(p, QRectF(ProgressBar1), QColor(30, 120, 145));
    // Ticks under the groove, every tenth.
    p.setPen(QPen(QColor(60, 150, 175, 160), 1));
    for (int i = 0; i <= 10; ++i) {
        const qreal x = ProgressBar1.left() + ProgressBar1.width() * i / 10.0;
        p.drawLine(QPointF(x, ProgressBar1.bottom() + 9),
                   QPointF(x, ProgressBar1.bottom() + (i % 5 == 0 ? 16 : 12)));
    }
}

QImage picture(const Scene& s) {
    QImage image(Picture, QImage::Format_RGB32);
    QPainter p(&image);
    smooth(p);
    s.paint(p, QRectF(0, 0, Picture.width(), Band.top()));
    // The game's name over the scene, and the scene's own caption.
    QLinearGradient top(0, 0, 0, 120);
    top.setColorAt(0, QColor(0, 6, 12, 200));
    top.setColorAt(1, QColor(0, 6, 12, 0));
    p.fillRect(QRectF(0, 0, Picture.width(), 120), top);
    panel::Caption(p, QRectF(0, 26, Picture.width(), 40), QStringLiteral("ORBALUNE VELMORIS SIMULATION"), 30,
                   Qt::AlignCenter, QColor(200, 250, 255));
    p.setPen(QPen(alpha(Cyan, 150), 1));
    p.drawLine(QPointF(Picture.width() / 2.0 - 220, 72), QPointF(Picture.width() / 2.0 + 220, 72));
    panel::Caption(p, QRectF(0, 78, Picture.width(), 24), Say(s.caption, s.englishCaption), 15,
                   Qt::AlignCenter, QColor(120, 210, 230));
    band(p);
    panel::Frame(p, Picture);
    return image;
}

bool generateLoadingArt(const Context& context) {
    for (int n = 0; n < PictureCount; ++n)
        if (!savePng(picture(Scenes[n]),
                     context.output(QStringLiteral("Interface/Loading/PicStart%1.png").arg(n))))
            return false;
    return true;
}

const Registration registration("loading art", generateLoadingArt, datagen::Words::Drawn);

} // namespace
