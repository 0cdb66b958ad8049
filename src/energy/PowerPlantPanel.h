#pragma once

#include "energy/PowerLogic.h"
#include "widgets/GamePanel.h"

#include <array>
#include <memory>

class QLabel;

namespace ovs {

class EnergieCite;
class Energi;
class SystemControl;
class ViewsGene;

// The city's power plant ("Energie Cité"): the five generators with their turning cores and
// gauges, the energy bar Power, the three city systems with the energy they demand, and the black
// box OffPic over the primary network's lamp. It fills its 800 x 600 panel (the main screen's
// Zarudiz) and draws the panel's picture itself; the power logic ties the controls together once
// the main screen hands over what lies beyond the panel.
class PowerPlantPanel : public GamePanel {
    Q_OBJECT
public:
    explicit PowerPlantPanel(QWidget* parent = nullptr);
    ~PowerPlantPanel() override;

    // Runs the power logic on the plant's tick, with the indicators' clicks and the gauges'
    // messages going to `host`.
    PowerLogic& Wire(PowerHost& host);
    PowerLogic* Logic() { return logic_.get(); }

    // What other rooms ask of the city's power: the gate system powered (its switch on), the
    // shield system powered (its green lamp lit), the self-destruct system powered (switch on).
    bool GatePowered() const;
    bool ShieldPowered() const;
    bool SelfDestructPowered() const;

    // Loading: the plant launched and the five indicators started; then the three systems on.
    void LaunchPowerPlant();
    void SwitchSystemsOn();

    QLabel* LblTitle = nullptr;
    ovs::EnergieCite* EnergieCite = nullptr;
    Energi* Power = nullptr;
    std::array<ViewsGene*, PowerLogic::Generators> VG{};
    std::array<SystemControl*, PowerLogic::Systems> SysCtrl{};
    QLabel* LblDemand = nullptr;
    QLabel* LblEnerUse = nullptr;
    QWidget* OffPic = nullptr;

private:
    std::unique_ptr<PowerLogic> logic_;
};

} // namespace ovs
