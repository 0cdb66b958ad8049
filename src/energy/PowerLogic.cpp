#include "energy/PowerLogic.h"

#include "runtime/NumberFormat.h"
#include "runtime/Translation.h"

#include <limits>

namespace ovs {

PowerLogic::PowerLogic(PowerSource& plant, EnergyBar& power, const std::array<CitySystem*, Systems>& sysCtrl,
                       const std::array<GeneratorIndicator*, Generators>& vg, PowerHost& host,
                       QObject* parent)
    : QObject(parent), plant_(plant), power_(power), sysCtrl_(sysCtrl), vg_(vg), host_(host) {
    CitySystem* gate = sysCtrl_[Orbalune];
    connect(gate, &CitySystem::PowerOn, this, [this] { host_.SetKeypadEnabled(true); });
    connect(gate, &CitySystem::ShutDown, this, [this] { host_.SetKeypadEnabled(false); });
    connect(sysCtrl_[Bouclier], &CitySystem::ShutDown, this, [this] { host_.LowerShieldIfUp(); });
}

PowerLogic::Demand PowerLogic::runningDemand() const {
    Demand demand;
    for (const CitySystem* system : sysCtrl_) {
        if (!running(*system)) continue;
        (system->Primary() ? demand.primary : demand.secondary) += system->GetEnergie();
    }
    return demand;
}

bool PowerLogic::shutClass(bool primary) {
    bool wasRunning = false;
    for (CitySystem* system : sysCtrl_) {
        if (running(*system) && system->Primary() == primary) wasRunning = true;
        // Every system of the class is told, running or not: each raises its ShutDown.
        if (primary)
            system->ShutIfIsPrimary();
        else
            system->ShutIfIsNotPrimary();
    }
    return wasRunning;
}

void PowerLogic::EnergyTick() {
    lastEnergie_ = RoundClamped(power_.Energie());
    if (plant_.EnergieTT() == -1) return;
    power_.setEnergie(plant_.EnergieTT());
    const int available = RoundClamped(power_.Energie());

    if (available == EndingEnergy) {
        // The plant keeps ticking while the ending runs: it must start only once.
        if (!endingStarted_) {
            endingStarted_ = true;
            host_.FIN_AVEC_AUTODESTRUCTION();
        }
        return;
    }

    Demand demand = runningDemand();
    if (available < demand.primary + demand.secondary && shutClass(false)) {
        host_.PlayWav(QStringLiteral("SYSTEM"), QStringLiteral("POWER"));
        host_.DispLog(Translated("ovs::PowerLogic", LowAlert));
        host_.ShowMessage(tr("Energie faible"));
    }
    demand = runningDemand();
    if (available < demand.primary && shutClass(true)) {
        host_.PlayWav(QStringLiteral("SYSTEM"), QStringLiteral("SYSTEM"));
        host_.DispLog(Translated("ovs::PowerLogic", CriticalAlert));
        host_.ShowMessage(tr("Energie critique"));
    }
    demand = runningDemand();
    const qint64 all = demand.primary + demand.secondary;
    // With nothing running there is nothing to restart, even when the total climbs back from below 0.
    if (all > 0 && available >= all && lastEnergie_ < all)
        host_.DispLog(Translated("ovs::PowerLogic", SecondaryRestart));
    if (demand.primary > 0 && available >= demand.primary && lastEnergie_ < demand.primary) {
        host_.DispLog(Translated("ovs::PowerLogic", PrimaryRestart));
        host_.HideOffPic();
    }

    driveIndicators();

    qint64 used = 0;
    for (const CitySystem* system : sysCtrl_)
        if (system->Use() != 0) used += system->GetEnergie();
    const qint64 spare = available - used;
    if (spare < 0) {
        // A negative total (worn-out generators still driven) stays short tick after tick: one
        // line per fall is enough.
        if (!shortfallLogged_) host_.DispLog(Translated("ovs::PowerLogic", LowAlert));
        shortfallLogged_ = true;
        for (CitySystem* system : sysCtrl_)
            if (system->Use() != 0) system->ShutIfIsNotPrimary();
    } else {
        shortfallLogged_ = false;
    }

    showFigures(used, available);

    for (CitySystem* system : sysCtrl_)
        system->setLgtRedS(!running(*system) && system->GetEnergie() <= spare ? 1 : 0);
}

void PowerLogic::showFigures(qint64 used, qint64 available) {
    // Nothing else writes the figures: their text is made again only when a number changes.
    if (figuresShown_ && used == shownUsed_ && available == shownAvailable_) return;
    figuresShown_ = true;
    shownUsed_ = used;
    shownAvailable_ = available;
    host_.ShowFigures(QString::number(used), tr("Energie Utilisée : ") + SignedNumber(used),
                      tr("Energie Disponible : ") + SignedNumber(available));
}

void PowerLogic::driveIndicators() {
    // The interval is rewritten every tick; an unchanged one keeps the indicator's countdown.
    for (int k = 0; k < Generators; ++k) {
        const qint64 activity = plant_.PowerGene(k);
        vg_[k]->Timer(int(qBound<qint64>(-1, 201 - activity, qint64(std::numeric_limits<int>::max()))));
        vg_[k]->Start(activity != 0);
    }
}

void PowerLogic::GeneClick(int k) {
    GeneratorIndicator& indicator = *vg_.at(k);
    indicator.Start(!indicator.Enabled());
    if (indicator.Enabled()) return;
    plant_.setPowerGene(k, 0);
}

} // namespace ovs
