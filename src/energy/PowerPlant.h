#pragma once

#include "energy/PowerSource.h"
#include "energy/ZarudizGenerator.h"
#include "runtime/Timer.h"

#include <QObject>
#include <array>

namespace ovs {

// The city's power plant without pixels: five generators summed into the available energy, and
// the 10 ms clock that drives the whole energy logic of the main screen once launched.
class PowerPlant : public QObject, public PowerSource {
    Q_OBJECT
public:
    static constexpr int Count = 5;
    static constexpr int TickMs = 10;
    static constexpr std::array<int, Count> LaunchActivities{100, 95, 110, 70, 78};

    explicit PowerPlant(const std::array<ZarudizGenerator*, Count>& generators, QObject* parent = nullptr);

    // Starts the plant clock, then every generator at its launch activity.
    void Lunch();
    // The available energy: the sum of the five outputs divided by 50, rounded halves to even.
    // The sum is kept in 64 bits, however far runaway generators have gone.
    int EnergieTT() override;
    // A generator's current activity; writing sets its target activity.
    int PowerGene(int k) override;
    void setPowerGene(int k, int value) override;
    // Every generator's safety off: all five run away.
    void Active_Auto_Destruction();

    ZarudizGenerator& Generateur_Zarudiz(int k) { return *generators_.at(k); }
    bool Running() const { return Timer_.Enabled(); }

signals:
    void EnergyTick();
    void GeneratorMessage(const QString& message);

private:
    std::array<ZarudizGenerator*, Count> generators_;
    Timer Timer_;
};

} // namespace ovs
