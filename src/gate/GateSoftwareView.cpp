#include "gate/GateSoftwareView.h"

#include "gate/GateDevice.h"
#include "gate/KeyedPicture.h"
#include "runtime/Paths.h"
#include "runtime/mod_dodo.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"

#include <QFontMetrics>
#include <QPainter>

namespace ovs {

namespace {

// The shield is drawn centred on (140, 140) at 198 x 196.
const QRect ShieldRect(140 - 198 / 2, 140 - 196 / 2, 198, 196);
const QPoint MessageAt(61, 100);

// A dark ring on the deep sea, when a frame of the gate is missing from the game folder.
QImage drawnRing() {
    QImage image(GateSoftwareView::Size, GateSoftwareView::Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(4, 16, 28));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(52, 66, 76), 22));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(140, 140), 110, 110);
    return image;
}

QFont fpsFont() {
    return GameFont(QStringLiteral("MS Sans Serif"), 8);
}

QFont messageFont() {
    return GameFont(QStringLiteral("MS Sans Serif"), 20, true);
}

// The message's lines, each centred across the view from y = 100 down, with a dark rim so that
// they read over the ring and the water.
void drawMessage(QPainter& p, const QString& text, QColor colour, int width) {
    QFont font = messageFont();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Shrink the font until the longest line fits.
    for (;;) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line.trimmed()));
        if (widest <= width - 8 || font.pointSizeF() <= 8) break;
        font.setPointSizeF(font.pointSizeF() - 1);
    }
    p.setFont(font);
    const QFontMetrics metrics(font);
    int y = MessageAt.y();
    for (const QString& line : lines) {
        const QRect box(0, y, width, metrics.height());
        p.setPen(QColor(0, 0, 0, 200));
        for (const QPoint& off : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1), QPoint(2, 2)})
            p.drawText(box.translated(off), Qt::AlignHCenter | Qt::AlignTop, line.trimmed());
        p.setPen(colour);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, line.trimmed());
        y += metrics.lineSpacing();
    }
}

} // namespace

GateSoftwareView::GateSoftwareView(GateDevice& gate, QWidget* parent)
    : OwnEnabled<QWidget>(parent), gate_(gate), counter_(GetTickCount()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Size, Size);
    Tmr_Gate.setInterval(FrameMs);
    connect(&Tmr_Gate, &Timer::tick, this, &GateSoftwareView::drawFrame);
    setEnabled(false);
    // The gate at rest until frames are drawn.
    compose();
}

void GateSoftwareView::drawFrame() {
    const GateScene scene = counter_.frame(gate_, GetTickCount(), fpsSwitch_.On());
    if (scene == shown_) return;
    shown_ = scene;
    pictureBehind_ = true;
    // Behind another panel the wormhole may run for 38 minutes: nothing to compose till it shows.
    if (!isVisible()) return;
    compose();
    update();
}

const QImage& GateSoftwareView::Picture() {
    compose();
    return picture_;
}

const QImage& GateSoftwareView::picture(const QString& file, bool keyedWhite) {
    auto it = pictures_.find(file);
    if (it == pictures_.end()) {
        QImage image = keyedWhite ? KeyedPicture(file, 0xFFFFFF) : ReadPicture(GamePath(file));
        if (!keyedWhite) {
            if (image.isNull())
                image = drawnRing();
            else
                image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        it = pictures_.insert(file, image);
    }
    return *it;
}

const QImage& GateSoftwareView::shield() {
    if (!shieldRead_) {
        shieldRead_ = true;
        const QImage image = ReadPicture(GamePath(GateScene::ShieldFile()));
        if (!image.isNull())
            shield_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(ShieldRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return shield_;
}

void GateSoftwareView::compose() {
    if (!pictureBehind_) return;
    pictureBehind_ = false;
    const GateScene& scene = shown_;
    ++compositions_;
    if (picture_.isNull()) picture_ = QImage(Size, Size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture(scene.backgroundFile(), false));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int i = 0; i < scene.chevronOverlays; ++i)
        p.drawImage(0, 0, picture(GateScene::ChevronFile(GateScene::OverlayChevrons[i]), true));
    if (scene.vortexFrame > 0) p.drawImage(0, 0, picture(GateScene::VortexFile(scene.vortexFrame), true));
    if (scene.shield) p.drawImage(ShieldRect.topLeft(), shield());
    p.end();
    // On a scaled screen the pictures are scaled once, together; the text is written at the
    // screen's resolution.
    const qreal dpr = devicePixelRatioF();
    shownPicture_ = QImage();
    if (dpr != 1) {
        shownPicture_ =
            picture_.scaled(QSize(Size, Size) * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shownPicture_.setDevicePixelRatio(dpr);
        writeText(shownPicture_);
    }
    writeText(picture_);
}

void GateSoftwareView::writeText(QImage& picture) const {
    const GateScene& scene = shown_;
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!scene.fpsText.isEmpty()) {
        p.setFont(fpsFont());
        p.setPen(Qt::white);
        p.drawText(QRect(2, 0, Size, 20), Qt::AlignLeft | Qt::AlignTop, scene.fpsText);
    }
    if (!scene.message.isEmpty())
        drawMessage(p, scene.message, QColor::fromRgb(0xFF000000u | scene.messageColor), Size);
}

void GateSoftwareView::paintEvent(QPaintEvent*) {
    // Moved to a screen of another scale: composed again for it.
    const qreal dpr = devicePixelRatioF();
    if ((shownPicture_.isNull() ? 1 : shownPicture_.devicePixelRatio()) != dpr) pictureBehind_ = true;
    compose();
    QPainter p(this);
    p.drawImage(0, 0, shownPicture_.isNull() ? picture_ : shownPicture_);
}

} // namespace ovs
