#pragma once

#include "energy/JaugeOVS.h"
#include "energy/PowerPlant.h"

#include <QWidget>
#include <array>

namespace ovs {

class Bouton;

// The city's power plant on the energy panel: the five generator gauges side by side and the
// plant's 10 ms clock. Its button lies below the visible area: whoever finds it switches every
// safety off.
class EnergieCite : public QWidget {
    Q_OBJECT
public:
    static constexpr int GaugePitch = 96;

    explicit EnergieCite(QWidget* parent = nullptr);

    PowerPlant& Plant() { return plant_; }
    JaugeOVS& Generateur_Zarudiz(int k) { return *Generateur_Zarudiz_.at(k); }

    void Lunch() { plant_.Lunch(); }
    int EnergieTT() { return plant_.EnergieTT(); }
    int PowerGene(int k) { return plant_.PowerGene(k); }
    void setPowerGene(int k, int value) { plant_.setPowerGene(k, value); }
    void Active_Auto_Destruction() { plant_.Active_Auto_Destruction(); }

signals:
    void EnergyTick();
    void GeneratorMessage(const QString& message);

private:
    static std::array<ZarudizGenerator*, PowerPlant::Count>
    generators(const std::array<JaugeOVS*, PowerPlant::Count>& gauges);

    std::array<JaugeOVS*, PowerPlant::Count> Generateur_Zarudiz_;
    PowerPlant plant_;
    Bouton* bouton1;
};

} // namespace ovs
