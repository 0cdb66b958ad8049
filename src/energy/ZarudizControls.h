#pragma once

#include "energy/PowerLogic.h"

#include <QObject>
#include <array>
#include <memory>

class QLabel;
class QWidget;

namespace ovs {

class EnergieCite;
class Energi;
class SystemControl;
class ViewsGene;

// The controls of the energy panel, placed on the panel the main screen gives them (its picture
// box Zarudiz) with their names, and the power logic that ties them together once the screen
// hands over what lies beyond the panel.
class ZarudizControls : public QObject {
    Q_OBJECT
public:
    explicit ZarudizControls(QWidget* panel);
    ~ZarudizControls() override;

    // Starts the power logic on the plant's tick, with the indicators' clicks and the gauges'
    // messages going to `host`.
    PowerLogic& Wire(PowerHost& host);
    PowerLogic* Logic() { return logic_.get(); }

    QLabel* LblTitle;
    EnergieCite* Plant;
    Energi* Power;
    std::array<ViewsGene*, PowerLogic::Generators> VG;
    std::array<SystemControl*, PowerLogic::Systems> SysCtrl;
    QLabel* LblDemand;
    QLabel* LblEnerUse;
    QWidget* OffPic;

private:
    std::unique_ptr<PowerLogic> logic_;
};

} // namespace ovs
