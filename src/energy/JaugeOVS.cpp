#include "energy/JaugeOVS.h"

#include "energy/EnergyStandIns.h"
#include "runtime/Twips.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace ovs {

namespace {

// The columns and the label, in pixels.
constexpr int IntegrityLeft = 4;
constexpr int IntegrityRight = 11;
constexpr int PowerLeft = 16;
constexpr int PowerRight = 28;
constexpr int CursorLeft = 12;
constexpr QRect LabelArea(0, 161, 33, 13);

QColor colour(Rgb24 c) {
    return QColor(c.r, c.g, c.b);
}

// A plain tube when the frame pictures are missing: teal while safe, red once the safety is off.

} // namespace

JaugeOVS::JaugeOVS(QWidget* parent) : OwnEnabled<QWidget>(parent) {
    setEnabled(false);
    setFixedSize(Px(WidthTwips), Px(HeightTwips));
    setMouseTracking(true);
    setFont(GameFont(QStringLiteral("Neuropol X Free"), 5.5, true));
    connect(&generator_, &ZarudizGenerator::Changed, this, qOverload<>(&QWidget::update));
    connect(&generator_, &ZarudizGenerator::SendMessages, this, &JaugeOVS::SendMessages);
    // The plant's launch enables the generator: the gauge follows.
    connect(&generator_, &ZarudizGenerator::EnabledChanged, this, [this](bool enabled) {
        if (enabled != Enabled()) setEnabled(enabled);
    });
}

QPixmap JaugeOVS::Cadre(int cadre) {
    return GamePicture(QStringLiteral("Interface\\Energie\\Cadre%1.png").arg(cadre), FrameSize, [cadre] {
        const QColor rim = cadre == 1 ? QColor(40, 150, 185) : QColor(220, 50, 40);
        return DrawnPlate(FrameSize, rim, QColor(6, 14, 22), 4);
    });
}

QPixmap JaugeOVS::Curseur() {
    return GamePicture(QStringLiteral("Interface\\Energie\\Curseur.png"), CursorSize,
                       [] { return DrawnPlate(CursorSize, QColor(170, 245, 255), QColor(40, 150, 185), 2); });
}

QPoint JaugeOVS::CursorPosition(double topTwips) {
    return {CursorLeft, int(std::floor(topTwips / TwipsPerPixel))};
}

int JaugeOVS::IntegrityLineY(int line) {
    return Px(2250 - 30 * line);
}

int JaugeOVS::PowerLineY(int line) {
    return Px(2340 - 30 * line);
}

void JaugeOVS::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, generator_.Cadre() == 1 ? cadre1_.get() : cadre2_.get());
    for (int line = 0; line < ZarudizGenerator::IntegrityLines; ++line) {
        const bool lit = line <= generator_.IntegrityLinesLit();
        const int y = IntegrityLineY(line);
        p.fillRect(IntegrityLeft, y, IntegrityRight - IntegrityLeft + 1, 1,
                   lit ? colour(ZarudizGenerator::IntegrityLineColour(line)) : Qt::black);
    }
    for (int line = 0; line < ZarudizGenerator::PowerLines; ++line) {
        const bool lit = line <= generator_.PowerLinesLit();
        const int y = PowerLineY(line);
        p.fillRect(PowerLeft, y, PowerRight - PowerLeft + 1, 1,
                   lit ? colour(ZarudizGenerator::PowerLineColour(line)) : Qt::black);
    }
    if (generator_.CursorVisible()) p.drawPixmap(CursorPosition(generator_.CursorTop()), curseur_.get());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(colour(generator_.LabelColour()));
    p.drawText(LabelArea, Qt::AlignCenter, generator_.LabelText());
}

void JaugeOVS::pointer(const QMouseEvent* event) {
    const QPointF at = event->position() * TwipsPerPixel;
    generator_.PointerAt(at.x(), at.y());
}

void JaugeOVS::mouseMoveEvent(QMouseEvent* event) {
    pointer(event);
    const QPointF at = event->position() * TwipsPerPixel;
    setCursor(ZarudizGenerator::HandAt(at.x(), at.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (event->buttons() & Qt::LeftButton) generator_.DragMove();
}

void JaugeOVS::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The gauge holds the mouse until the release (Qt's implicit grab), wherever the pointer goes.
    pointer(event);
    generator_.Press();
}

void JaugeOVS::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) generator_.Release();
}

} // namespace ovs
