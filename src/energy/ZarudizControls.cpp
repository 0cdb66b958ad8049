/*
 * Creates the energy panel's controls on the given panel widget, at the places ZarudizLayout
 * gives, and later ties them into one PowerLogic. The constructor only builds and places widgets:
 * the title and demand labels, a ViewsGene per generator, the plant, the power bar, a
 * SystemControl per system and a black box. Wire must come after construction. It gathers each
 * system's CitySystem and each indicator's GeneratorIndicator and builds the logic over them with
 * the plant and the bar. It then routes the plant's tick and messages and each indicator's click
 * to that logic. The logic is owned here, and a second Wire replaces it.
 */
#include "energy/ZarudizControls.h"

#include "energy/Energi.h"
#include "energy/EnergieCite.h"
#include "energy/SystemControl.h"
#include "energy/ViewsGene.h"
#include "energy/ZarudizLayout.h"
#include "shell/GameFonts.h"

#include <QLabel>

namespace ovs {

namespace {

// Every panel label shares the font and the pale cyan text colour; only the text, size and
// alignment differ.
QLabel* label(QWidget* panel, const QString& name, const QString& text, const QRect& area, double points,
              Qt::Alignment alignment) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setGeometry(area);
    label->setAlignment(alignment);
    label->setFont(GameFont(QStringLiteral("Neuropol X Free"), points, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(190, 245, 255));
    label->setPalette(palette);
    return label;
}

} // namespace

ZarudizControls::ZarudizControls(QWidget* panel) : QObject(panel) {
    using namespace ZarudizLayout;
    LblTitle = label(panel, QStringLiteral("LblTitle"), QStringLiteral("Energie Cité"), TitleText, 15,
                     Qt::AlignLeft | Qt::AlignVCenter);
    for (int k = 0; k < PowerLogic::Generators; ++k) {
        VG[k] = new ViewsGene(panel);
        VG[k]->setObjectName(QStringLiteral("VG(%1)").arg(k));
        VG[k]->move(Indicator(k).topLeft());
    }
    Plant = new EnergieCite(panel);
    Plant->setObjectName(QStringLiteral("EnergieCite"));
    Plant->move(ZarudizLayout::Plant.topLeft());
    Power = new Energi(panel);
    Power->setObjectName(QStringLiteral("Power"));
    Power->move(ZarudizLayout::Power.topLeft());

    LblDemand = label(panel, QStringLiteral("LblDemand"), QStringLiteral("Energie Demandé :"), DemandLabel, 9,
                      Qt::AlignLeft | Qt::AlignVCenter);
    LblEnerUse = label(panel, QStringLiteral("LblEnerUse"), QStringLiteral("00"), ZarudizLayout::LblEnerUse,
                       13, Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < PowerLogic::Systems; ++i) {
        SysCtrl[i] = new SystemControl(panel);
        SysCtrl[i]->setObjectName(QStringLiteral("SysCtrl(%1)").arg(i));
        SysCtrl[i]->move(System(i).topLeft());
        // Each system starts from the properties DesignedSystem gives for slot i.
        SysCtrl[i]->ReadProperties(DesignedSystem(i));
    }

    OffPic = new QWidget(panel);
    OffPic->setObjectName(QStringLiteral("OffPic"));
    OffPic->setGeometry(ZarudizLayout::OffPic);
    // Without autoFillBackground the black Window colour of the palette would not be painted.
    OffPic->setAutoFillBackground(true);
    QPalette black = OffPic->palette();
    black.setColor(QPalette::Window, Qt::black);
    OffPic->setPalette(black);
}

ZarudizControls::~ZarudizControls() = default;

PowerLogic& ZarudizControls::Wire(PowerHost& host) {
    std::array<CitySystem*, PowerLogic::Systems> systems{};
    for (int i = 0; i < PowerLogic::Systems; ++i)
        systems[i] = &SysCtrl[i]->System();
    std::array<GeneratorIndicator*, PowerLogic::Generators> indicators{};
    for (int k = 0; k < PowerLogic::Generators; ++k)
        indicators[k] = &VG[k]->Indicator();
    // The logic keeps pointers into widgets that the panel owns, so it must not outlive them.
    logic_ = std::make_unique<PowerLogic>(Plant->Plant(), Power->Bar(), systems, indicators, host);
    PowerLogic* logic = logic_.get();
    // With the logic as the connection context, these connections are cut when the logic is
    // destroyed.
    connect(Plant, &EnergieCite::EnergyTick, logic, &PowerLogic::EnergyTick);
    // The host is captured by reference and must outlive the logic that receives these messages.
    connect(Plant, &EnergieCite::GeneratorMessage, logic,
            [&host](const QString& text) { host.DispLog(text); });
    for (int k = 0; k < PowerLogic::Generators; ++k)
        connect(VG[k], &ViewsGene::GeneClick, logic, [logic, k] { logic->GeneClick(k); });
    return *logic;
}

} // namespace ovs
