/*
 * Sums five generators into the available energy and runs the 10 ms clock, whose tick it re-emits
 * as EnergyTick while relaying generator messages as GeneratorMessage. Activity reads and writes
 * reach generator k through at(), which throws on an index outside 0 to 4.
 */
#include "energy/PowerPlant.h"

namespace ovs {

PowerPlant::PowerPlant(const std::array<ZarudizGenerator*, Count>& generators, QObject* parent)
    : QObject(parent), generators_(generators) {
    Timer_.setInterval(TickMs);
    connect(&Timer_, &Timer::tick, this, &PowerPlant::EnergyTick);
    for (ZarudizGenerator* generator : generators_)
        connect(generator, &ZarudizGenerator::SendMessages, this, &PowerPlant::GeneratorMessage);
}

void PowerPlant::Lunch() {
    Timer_.setEnabled(true);
    for (ZarudizGenerator* generator : generators_)
        generator->setEnabled(true);
    for (int k = 0; k < Count; ++k)
        generators_[k]->setSav_Active(LaunchActivities[k]);
}

int PowerPlant::EnergieTT() {
    qint64 sum = 0;
    for (ZarudizGenerator* generator : generators_)
        sum += generator->Puissance();
    // S / 1000 x 20 is S / 50; dividing once keeps the halves exact, so they round to even.
    return RoundClamped(double(sum) / 50.0);
}

int PowerPlant::PowerGene(int k) {
    return generators_.at(k)->Active();
}

void PowerPlant::setPowerGene(int k, int value) {
    generators_.at(k)->setActive(value);
}

void PowerPlant::Active_Auto_Destruction() {
    for (ZarudizGenerator* generator : generators_)
        generator->setSecurity(false);
}

} // namespace ovs
