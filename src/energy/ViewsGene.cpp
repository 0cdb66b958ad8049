/*
 * Shows a generator's turning indicator and holds its redraws to at most one per RepaintMs. The
 * indicator's FrameChanged drives frameChanged. The first change after a quiet spell is drawn at
 * once and starts the repaint timer. Changes while the timer runs only mark a redraw as waiting,
 * which the next tick draws. A tick with nothing waiting stops the timer. A negative frame blanks
 * the widget at once.
 */
#include "energy/ViewsGene.h"
#include "widgets/ShownPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace ovs {

namespace {

// Three cyan blades turned by a fifth of their spacing per frame, when the pictures are missing.
QPixmap drawnFrame(int frame) {
    return DrawnPicture(ViewsGene::Size, ViewsGene::Size, [frame](QPainter& p) {
        const QPointF centre(ViewsGene::Size / 2.0, ViewsGene::Size / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 215, 245));
        for (int blade = 0; blade < 3; ++blade) {
            // Blades sit 120 degrees apart and each frame adds 24 degrees, so frame 5 would look
            // like frame 0.
            const qreal angle = qDegreesToRadians(blade * 120.0 + frame * 24.0);
            const QPointF tip = centre + QPointF(qCos(angle), qSin(angle)) * 30;
            p.drawEllipse(tip, 6, 6);
        }
        p.drawEllipse(centre, 10, 10);
    });
}

} // namespace

ViewsGene::ViewsGene(QWidget* parent) : QWidget(parent) {
    setFixedSize(Size, Size);
    setCursor(Qt::PointingHandCursor);
    repaint_.setInterval(RepaintMs);
    connect(&indicator_, &GeneratorIndicator::FrameChanged, this, &ViewsGene::frameChanged);
    connect(&repaint_, &ovs::Timer::tick, this, &ViewsGene::repaintTick);
}

void ViewsGene::frameChanged() {
    if (indicator_.Frame() < 0) {
        // Blank at once, and nothing held back shows after.
        repaint_.setEnabled(false);
        repaintWaiting_ = false;
        update();
        return;
    }
    if (repaint_.Enabled()) {
        repaintWaiting_ = true;
        return;
    }
    update();
    repaint_.setEnabled(true);
}

void ViewsGene::repaintTick() {
    if (!repaintWaiting_) {
        repaint_.setEnabled(false);
        return;
    }
    repaintWaiting_ = false;
    update();
}

QPixmap ViewsGene::Img(int frame) {
    return GamePicture(QStringLiteral("Interface\\Energie\\Img%1.png").arg(frame), QSize(Size, Size),
                       [frame] { return drawnFrame(frame); });
}

void ViewsGene::paintEvent(QPaintEvent*) {
    if (indicator_.Frame() < 0) return;
    QPainter p(this);
    DrawShown(p, QPointF(0, 0), frames_[indicator_.Frame()].get());
}

void ViewsGene::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void ViewsGene::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(this, event)) emit GeneClick();
}

} // namespace ovs
