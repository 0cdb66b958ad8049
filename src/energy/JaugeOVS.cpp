/*
 * Draws and drives one generator's gauge: each generator change repaints it, and paintEvent reads
 * the generator's state to draw the frame, two columns of lit lines, the cursor and a fitted
 * label. Mouse positions go to the generator in twips, and the generator decides what a press,
 * drag or release does. The gauge's enabled state and the generator's follow each other both ways.
 */
#include "energy/JaugeOVS.h"

#include "energy/EnergyStandIns.h"
#include "runtime/Twips.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"
#include "widgets/TextFit.h"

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

// One column of one-pixel lines, index 0 at the bottom: lines 0 to `lit` in their colour, the
// others black.
template <class LineY, class LineColour>
void column(QPainter& p, int left, int right, int lines, int lit, LineY lineY, LineColour lineColour) {
    // With lit at -1 every line is black; a lit at or past the last line lights them all.
    for (int line = 0; line < lines; ++line)
        p.fillRect(left, lineY(line), right - left + 1, 1,
                   line <= lit ? colour(lineColour(line)) : Qt::black);
}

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
        // Only a differing value is written: setEnabled leads to enabledChanged, which writes the
        // state back to the generator.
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
    // A Cadre of 1 draws cadre1_; any other value draws cadre2_.
    DrawShown(p, QPointF(0, 0), generator_.Cadre() == 1 ? cadre1_.get() : cadre2_.get());
    column(p, IntegrityLeft, IntegrityRight, ZarudizGenerator::IntegrityLines, generator_.IntegrityLinesLit(),
           IntegrityLineY, ZarudizGenerator::IntegrityLineColour);
    column(p, PowerLeft, PowerRight, ZarudizGenerator::PowerLines, generator_.PowerLinesLit(), PowerLineY,
           ZarudizGenerator::PowerLineColour);
    if (generator_.CursorVisible())
        DrawShown(p, QPointF(CursorPosition(generator_.CursorTop())), curseur_.get());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(colour(generator_.LabelColour()));
    DrawFittedText(p, LabelArea, Qt::AlignCenter, generator_.LabelText());
}

QPointF JaugeOVS::pointer(const QMouseEvent* event) {
    // Pixels times TwipsPerPixel give twips, the unit that the generator and HandAt work in.
    const QPointF at = event->position() * TwipsPerPixel;
    generator_.PointerAt(at.x(), at.y());
    return at;
}

void JaugeOVS::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = pointer(event);
    setCursor(ZarudizGenerator::HandAt(at.x(), at.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A drag is followed only while the left button is held; pointer() has already handed over the
    // new place.
    if (event->buttons() & Qt::LeftButton) generator_.DragMove();
}

void JaugeOVS::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The gauge holds the mouse until the release (Qt's implicit grab), wherever the pointer goes.
    pointer(event);
    // The position is handed over first, so the generator judges the press at the pointer's place.
    generator_.Press();
}

void JaugeOVS::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) generator_.Release();
}

} // namespace ovs
