/*
 * Lays out the power plant panel from ZarudizLayout rectangles: the indicators, the plant widget,
 * the energy bar, the labels, the three system controls set from their designed properties, and
 * the black OffPic box. Wire then builds the PowerLogic from the models inside those widgets. It
 * connects the plant's tick, the generator messages and the indicator clicks to that logic, which
 * the panel owns. Other rooms read each system's power through the three getters.
 */
#include "energy/PowerPlantPanel.h"

#include "energy/Energi.h"
#include "energy/EnergieCite.h"
#include "energy/SystemControl.h"
#include "energy/ViewsGene.h"
#include "energy/ZarudizLayout.h"
#include "widgets/GameFonts.h"

#include <QLabel>

namespace ovs {

namespace {

using namespace ZarudizLayout;

const char* const StyleSheet = R"(
QLabel#LblDemand, QLabel#LblEnerUse { color: #bef5ff; background: transparent; }
QWidget#OffPic { background: black; }
)";

// Eight rectangles to outline: the plant, the energy bar, the systems frame and each of the five
// indicators.
std::vector<QRect> outlined() {
    std::vector<QRect> places{Plant, ZarudizLayout::Power, SystemsFrame};
    for (int k = 0; k < PowerLogic::Generators; ++k)
        places.push_back(Indicator(k));
    return places;
}

} // namespace

PowerPlantPanel::PowerPlantPanel(QWidget* parent)
    : GamePanel(parent, Panel, ZarudizLayout::Background, outlined()) {
    setObjectName(QStringLiteral("PowerPlantPanel"));
    setStyleSheet(QString::fromLatin1(StyleSheet));
    LblTitle = addTitle("LblTitle", tr("Energie Cité"), Title);

    for (int k = 0; k < PowerLogic::Generators; ++k) {
        VG[k] = new ViewsGene(this);
        VG[k]->setObjectName(QStringLiteral("VG(%1)").arg(k));
        VG[k]->move(Indicator(k).topLeft());
    }
    EnergieCite = new ovs::EnergieCite(this);
    EnergieCite->setObjectName(QStringLiteral("EnergieCite"));
    EnergieCite->move(Plant.topLeft());
    Power = new Energi(this);
    Power->setObjectName(QStringLiteral("Power"));
    Power->move(ZarudizLayout::Power.topLeft());

    LblDemand = addLabel("LblDemand", tr("Energie Demandé :"), DemandLabel,
                         GameFont(QStringLiteral("Neuropol X Free"), 9, true));
    LblDemand->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblEnerUse = addLabel("LblEnerUse", QStringLiteral("00"), ZarudizLayout::LblEnerUse,
                          GameFont(QStringLiteral("Neuropol X Free"), 13, true));
    LblEnerUse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < PowerLogic::Systems; ++i) {
        SysCtrl[i] = new SystemControl(this);
        SysCtrl[i]->setObjectName(QStringLiteral("SysCtrl(%1)").arg(i));
        SysCtrl[i]->move(System(i).topLeft());
        SysCtrl[i]->ReadProperties(DesignedSystem(i));
    }

    // Created after the other children, OffPic is stacked above them, so its black box covers
    // whatever lies under its rectangle.
    OffPic = new QWidget(this);
    OffPic->setObjectName(QStringLiteral("OffPic"));
    // Without this attribute a plain QWidget would not paint the black background from the style
    // sheet.
    OffPic->setAttribute(Qt::WA_StyledBackground);
    OffPic->setGeometry(ZarudizLayout::OffPic);
}

PowerPlantPanel::~PowerPlantPanel() = default;

PowerLogic& PowerPlantPanel::Wire(PowerHost& host) {
    std::array<CitySystem*, PowerLogic::Systems> systems{};
    for (int i = 0; i < PowerLogic::Systems; ++i)
        systems[i] = &SysCtrl[i]->System();
    std::array<GeneratorIndicator*, PowerLogic::Generators> indicators{};
    for (int k = 0; k < PowerLogic::Generators; ++k)
        indicators[k] = &VG[k]->Indicator();
    // Each call builds a new PowerLogic; assigning it destroys the previous one along with its
    // connections.
    logic_ = std::make_unique<PowerLogic>(EnergieCite->Plant(), Power->Bar(), systems, indicators, host);
    PowerLogic* logic = logic_.get();
    connect(EnergieCite, &ovs::EnergieCite::EnergyTick, logic, &PowerLogic::EnergyTick);
    connect(EnergieCite, &ovs::EnergieCite::GeneratorMessage, logic,
            [&host](const QString& text) { host.DispLog(text); });
    for (int k = 0; k < PowerLogic::Generators; ++k)
        connect(VG[k], &ViewsGene::GeneClick, logic, [logic, k] { logic->GeneClick(k); });
    return *logic;
}

bool PowerPlantPanel::GatePowered() const {
    // Gate and self-destruct count as powered when Use is 1; the shield reads its green lamp
    // instead.
    return SysCtrl[PowerLogic::Orbalune]->Use() == 1;
}

bool PowerPlantPanel::ShieldPowered() const {
    return SysCtrl[PowerLogic::Bouclier]->LgtGreenS() == 1;
}

bool PowerPlantPanel::SelfDestructPowered() const {
    return SysCtrl[PowerLogic::SelfDest]->Use() == 1;
}

void PowerPlantPanel::LaunchPowerPlant() {
    EnergieCite->Lunch();
    for (ViewsGene* vg : VG)
        vg->Start();
}

void PowerPlantPanel::SwitchSystemsOn() {
    // Each control is switched on in index order: gate, shield, then self-destruct.
    for (SystemControl* system : SysCtrl)
        system->inter_Click(1);
}

} // namespace ovs
