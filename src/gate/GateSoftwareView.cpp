#include "gate/GateSoftwareView.h"

#include "gate/GateDevice.h"
#include "gate/KeyedPicture.h"
#include "runtime/Paths.h"
#include "runtime/mod_dodo.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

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
    update(compose());
}

const QImage& GateSoftwareView::Picture() {
    update(compose());
    return withTexts();
}

const QImage& GateSoftwareView::withTexts() {
    if (textsBehind_) {
        textsBehind_ = false;
        picture_ = layers_.copy();
        QPainter p(&picture_);
        writeText(p, texts());
    }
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

void GateSoftwareView::layPictures(QImage& picture) {
    const GateScene& scene = shown_;
    if (picture.isNull()) picture = QImage(Size, Size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, this->picture(scene.backgroundFile(), false));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int i = 0; i < scene.chevronOverlays; ++i)
        p.drawImage(0, 0, this->picture(GateScene::ChevronFile(GateScene::OverlayChevrons[i]), true));
    if (scene.vortexFrame > 0)
        p.drawImage(0, 0, this->picture(GateScene::VortexFile(scene.vortexFrame), true));
    if (scene.shield) p.drawImage(ShieldRect.topLeft(), shield());
}

GateSoftwareView::Texts GateSoftwareView::texts() const {
    return {shown_.fpsText, shown_.message, shown_.messageColor};
}

QRegion GateSoftwareView::compose() {
    if (!pictureBehind_) return {};
    pictureBehind_ = false;
    textsBehind_ = true;
    ++compositions_;
    const qreal dpr = devicePixelRatioF();
    const bool rescaled = dpr != composedDpr_;
    composedDpr_ = dpr;
    std::swap(previousLayers_, layers_);
    layPictures(layers_);
    if (dpr == 1 || rescaled || previousLayers_.isNull()) {
        previousTexts_ = texts();
        return rect();
    }
    return changes();
}

namespace {

// What a text covers: the counter's line at the top, the message's from its first line down.
QRegion textArea(const QString& fps, const QString& message) {
    QRegion area;
    if (!fps.isEmpty()) area += QRect(0, 0, GateSoftwareView::Size, 24);
    if (!message.isEmpty())
        area +=
            QRect(0, MessageAt.y() - 4, GateSoftwareView::Size, GateSoftwareView::Size - MessageAt.y() + 4);
    return area;
}

// Whether `count` pixels from `left` differ between two lines; a whole square's are compared as one
// block of known size, which the compiler does in a few wide loads rather than a call.
template <int Square> bool pixelsDiffer(const uchar* before, const uchar* now, int left, int count) {
    if (count == Square) return std::memcmp(before + 4 * left, now + 4 * left, 4 * Square) != 0;
    return std::memcmp(before + 4 * left, now + 4 * left, size_t(4 * count)) != 0;
}

// The squares of `now` that differ from `before`, each row of them in runs, grown by what smooth
// scaling takes from around a pixel.
QRegion changedSquares(const QImage& before, const QImage& now) {
    constexpr int Square = 8;
    constexpr int Reach = 2;
    const int width = now.width();
    const int columns = (width + Square - 1) / Square;
    QVarLengthArray<char, 64> differs(columns);
    QRegion changed;
    for (int top = 0; top < now.height(); top += Square) {
        const int rows = std::min(Square, now.height() - top);
        std::fill(differs.begin(), differs.end(), 0);
        for (int y = top; y < top + rows; ++y) {
            const uchar* was = before.constScanLine(y);
            const uchar* is = now.constScanLine(y);
            // Whole lines first: most of the picture stays as it was.
            if (std::memcmp(was, is, size_t(4 * width)) == 0) continue;
            for (int column = 0; column < columns; ++column)
                if (!differs[column])
                    differs[column] = pixelsDiffer<Square>(was, is, column * Square,
                                                           std::min(Square, width - column * Square));
        }
        int runStart = -1;
        for (int column = 0; column <= columns; ++column) {
            const bool differ = column < columns && differs[column];
            if (differ && runStart < 0) runStart = column * Square;
            if (!differ && runStart >= 0) {
                const int right = std::min(column * Square, width);
                changed +=
                    QRect(runStart - Reach, top - Reach, right - runStart + 2 * Reach, rows + 2 * Reach)
                        .intersected(now.rect());
                runStart = -1;
            }
        }
    }
    return changed;
}

} // namespace

QRegion GateSoftwareView::changes() {
    QRegion changed = changedSquares(previousLayers_, layers_);
    // Texts are written again where they change, and where what is under them does.
    const Texts now = texts();
    const QRegion textsNow = textArea(now.fps, now.message);
    if (now != previousTexts_)
        changed += textsNow + textArea(previousTexts_.fps, previousTexts_.message);
    else if (changed.intersects(textsNow))
        changed += textsNow;
    previousTexts_ = now;
    return changed;
}

void GateSoftwareView::writeText(QPainter& p, const Texts& texts) const {
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!texts.fps.isEmpty()) {
        p.setFont(fpsFont());
        p.setPen(Qt::white);
        p.drawText(QRect(2, 0, Size, 20), Qt::AlignLeft | Qt::AlignTop, texts.fps);
    }
    if (!texts.message.isEmpty())
        drawMessage(p, texts.message, QColor::fromRgb(0xFF000000u | texts.messageColor), Size);
}

void GateSoftwareView::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another scale: composed again for it, and painted whole.
    if (devicePixelRatioF() != composedDpr_) pictureBehind_ = true;
    compose();
    QPainter p(this);
    if (composedDpr_ == 1) {
        DrawPixelForPixel(p, QPointF(0, 0), withTexts(), event->region());
        return;
    }
    // Scaled as it is painted, a part at a time: each part drawn from its own pixels and one more
    // around (what smooth scaling reads beyond its edge), so that only the window's pixels inside
    // it are worked, and they come out as they would from the whole picture.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF whole(0, 0, Size, Size);
    for (const QRect& part : event->region()) {
        const QRectF around = QRectF(part).adjusted(-1, -1, 1, 1).intersected(whole);
        p.setClipRect(part);
        p.drawImage(around, layers_, around);
    }
    p.setClipRegion(event->region());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    writeText(p, texts());
}

} // namespace ovs
