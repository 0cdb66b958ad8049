#include "widgets/CtrlMsgBox.h"

#include "runtime/Twips.h"
#include "widgets/GameFonts.h"
#include "widgets/ShownPicture.h"

#include <QFontMetrics>
#include <QPainter>

namespace ovs {

namespace {

QFont labelFont() {
    return GameFont(QStringLiteral("Neuropol X Free"), 20.25, true);
}
// &HFF8080: light blue.
const QColor LabelColour(128, 128, 255);

} // namespace

CtrlMsgBox::CtrlMsgBox(QWidget* parent) : OwnEnabled(parent) {
    setFont(labelFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control is exactly as high as its label.
    setFixedHeight(QFontMetrics(font()).height());
    Defil.setInterval(TickMs);
    connect(&Defil, &Timer::tick, this, &CtrlMsgBox::tick);
    setEnabled(false); // still until a text is set
}

void CtrlMsgBox::setText(const QString& text) {
    text_ = text;
    const int width = drawLabel();
    scroll_.start(text, Twips(width), Twips(this->width()));
    setEnabled(true);
    update();
}

// The label is drawn once a text, at the screen's resolution, and slides as it is. Its width in
// scene pixels.
int CtrlMsgBox::drawLabel() {
    const QFontMetrics metrics(font());
    const int width = text_.isEmpty() ? 0 : metrics.horizontalAdvance(text_);
    label_ = QPixmap();
    if (width <= 0) return 0;
    // On the control's black, so that a frame copies it rather than blends it.
    label_ = SharpPicture(
        QSize(width, metrics.height()), devicePixelRatioF(),
        [&](QPainter& p) {
            p.setFont(font());
            p.setPen(LabelColour);
            p.drawText(QRect(0, 0, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, text_);
        },
        Qt::black);
    return width;
}

void CtrlMsgBox::tick() {
    if (scroll_.tick(Twips(width()))) {
        label_ = QPixmap();
        text_.clear();
        setEnabled(false);
    }
    update();
}

void CtrlMsgBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!label_.isNull() && label_.devicePixelRatio() != devicePixelRatioF()) drawLabel();
    const bool shown = scroll_.visible() && !label_.isNull();
    const QPoint at(Px(scroll_.left()), 0);
    // Black where the label is not (it carries its own), overlapping its edges by a pixel so that
    // no column is left between them; the label goes over it.
    QRegion black(rect());
    if (shown) black -= QRect(at, label_.deviceIndependentSize().toSize()).adjusted(1, 0, -1, 0);
    for (const QRect& part : black)
        p.fillRect(part, Qt::black);
    if (shown) DrawPixelForPixel(p, at, label_);
}

} // namespace ovs
