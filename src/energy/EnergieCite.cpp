/*
 * Builds the plant widget: five gauges spaced GaugePitch apart, each owning a generator whose
 * address goes to the PowerPlant member. A button below them turns every safety off, and the
 * plant's tick and generator messages are re-emitted as this widget's own signals.
 */
#include "energy/EnergieCite.h"

#include "widgets/Bouton.h"

namespace ovs {

namespace {

std::array<JaugeOVS*, PowerPlant::Count> makeGauges(QWidget* plant) {
    std::array<JaugeOVS*, PowerPlant::Count> gauges{};
    for (int k = 0; k < PowerPlant::Count; ++k) {
        gauges[k] = new JaugeOVS(plant);
        gauges[k]->setObjectName(QStringLiteral("Generateur_Zarudiz(%1)").arg(k));
        gauges[k]->move(k * EnergieCite::GaugePitch, 0);
    }
    return gauges;
}

} // namespace

std::array<ZarudizGenerator*, PowerPlant::Count>
EnergieCite::generators(const std::array<JaugeOVS*, PowerPlant::Count>& gauges) {
    std::array<ZarudizGenerator*, PowerPlant::Count> models{};
    for (int k = 0; k < PowerPlant::Count; ++k)
        models[k] = &gauges[k]->Generator();
    return models;
}

EnergieCite::EnergieCite(QWidget* parent)
    : QWidget(parent), Generateur_Zarudiz_(makeGauges(this)), plant_(generators(Generateur_Zarudiz_)) {
    const int gaugeHeight = Generateur_Zarudiz_[0]->height();
    // With five gauges the width is 4 × 96 = 384 pixels plus one gauge's width.
    setFixedSize((PowerPlant::Count - 1) * GaugePitch + Generateur_Zarudiz_[0]->width(), gaugeHeight);
    bouton1 = new Bouton(this);
    bouton1->setObjectName(QStringLiteral("bouton1"));
    bouton1->move(0, gaugeHeight + 20);
    connect(bouton1, &Bouton::Click, &plant_, &PowerPlant::Active_Auto_Destruction);
    connect(&plant_, &PowerPlant::EnergyTick, this, &EnergieCite::EnergyTick);
    connect(&plant_, &PowerPlant::GeneratorMessage, this, &EnergieCite::GeneratorMessage);
}

} // namespace ovs
