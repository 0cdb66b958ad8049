/*
 * Builds the face of one city system on the energy panel and keeps it in step with the CitySystem
 * it owns. The constructor places the two labels, the switch and the two lamps. It then connects
 * the system's Changed to showState, so each change rewrites the texts, the switch and both lamps
 * from the system. The system's ShutDown and PowerOn are passed on as this widget's own signals.
 * The demand is painted rather than held in a label, so setting it or reading properties ends with
 * a repaint request.
 */
#include "energy/SystemControl.h"

#include "energy/EnergyStandIns.h"
#include "widgets/GameFonts.h"
#include "widgets/Interupteur.h"
#include "widgets/LightUser.h"
#include "widgets/ShownPicture.h"
#include "widgets/TextFit.h"

#include <QLabel>
#include <QPainter>

namespace ovs {

namespace {

// The strip under the description where paintEvent writes the demand, in the plate's own pixels.
constexpr QRect DemandArea(12, 49, 156, 13);

QLabel* label(QWidget* parent, const char* name, const QRect& area, double points, bool bold,
              const QColor& colour) {
    auto* text = new QLabel(parent);
    text->setObjectName(QLatin1String(name));
    text->setGeometry(area);
    text->setFont(GameFont(QStringLiteral("Neuropol X Free"), points, bold));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, colour);
    text->setPalette(palette);
    return text;
}

} // namespace

SystemControl::SystemControl(QWidget* parent) : QWidget(parent) {
    setFixedSize(PlateSize);
    setCursor(Qt::PointingHandCursor);
    LblName = label(this, "LblName", QRect(12, 8, 156, 22), 11, true, QColor(200, 250, 255));
    LblDescritpion = label(this, "LblDescritpion", QRect(12, 31, 156, 16), 6.5, false, QColor(110, 200, 220));
    inter = new Interupteur(this);
    inter->setObjectName(QStringLiteral("inter"));
    inter->move(176, 11);
    LgtGreen = new LightUser(this);
    LgtGreen->setObjectName(QStringLiteral("LgtGreen"));
    LgtGreen->setLight(1);
    LgtGreen->move(203, 12);
    LgtRed = new LightUser(this);
    LgtRed->setObjectName(QStringLiteral("LgtRed"));
    LgtRed->setLight(0);
    LgtRed->move(203, 38);

    // The switch's click and a click on the plate both end in the system's inter_Click; the lamps
    // and switch are redrawn later, through Changed.
    connect(inter, &Interupteur::Click, this, [this](int& state) { system_.inter_Click(state); });
    connect(&system_, &CitySystem::Changed, this, &SystemControl::showState);
    connect(&system_, &CitySystem::ShutDown, this, &SystemControl::ShutDown);
    connect(&system_, &CitySystem::PowerOn, this, &SystemControl::PowerOn);
    // The widgets start from the system's state as constructed, before any Changed has been
    // emitted.
    showState();
}

QPixmap SystemControl::Plate() {
    return GamePicture(QStringLiteral("Interface\\Energie\\Systeme.png"), PlateSize,
                       [] { return DrawnPlate(PlateSize, QColor(40, 150, 185), QColor(8, 20, 30), 6); });
}

void SystemControl::setGetEnergie(int demand) {
    system_.setGetEnergie(demand);
    update();
}

void SystemControl::ReadProperties(const QVariantMap& bag) {
    system_.ReadProperties(bag);
    update();
}

void SystemControl::showState() {
    LblName->setText(system_.Title());
    LblDescritpion->setText(system_.Description());
    inter->setSwitch(system_.Use());
    LgtGreen->setSwitch(system_.LgtGreenS());
    LgtRed->setSwitch(system_.LgtRedS());
}

void SystemControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(0, 0), plate_.get());
    // The demand, so that the player can see what switching the system on will cost.
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(GameFont(QStringLiteral("Neuropol X Free"), 6.5, true));
    p.setPen(QColor(70, 160, 185));
    DrawFittedText(p, DemandArea, Qt::AlignLeft | Qt::AlignVCenter,
                   tr("DEMANDE : %1").arg(system_.GetEnergie()));
}

void SystemControl::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void SystemControl::mouseReleaseEvent(QMouseEvent* event) {
    // A release that click_ does not count as a click on this plate is ignored.
    if (!click_.release(this, event)) return;
    // Turns the switch over: a system with any non-zero Use is asked for 0, one at 0 for 1.
    system_.inter_Click(system_.Use() == 0 ? 1 : 0);
}

} // namespace ovs
