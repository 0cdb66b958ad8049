#pragma once

#include "energy/CitySystem.h"
#include "energy/EnergyBar.h"
#include "energy/GeneratorIndicator.h"
#include "energy/PowerSource.h"

#include <QObject>
#include <QString>
#include <array>

namespace ovs {

// What the power logic reaches on the main screen beyond the energy controls.
class PowerHost {
public:
    virtual ~PowerHost() = default;
    virtual void DispLog(const QString& text) = 0;
    // The scrolling message line.
    virtual void ShowMessage(const QString& text) = 0;
    virtual void PlayWav(const QString& cle, const QString& souscle) = 0;
    // The self-destruct ending.
    virtual void FIN_AVEC_AUTODESTRUCTION() = 0;
    // The black box of the energy panel, hidden for good once primary power is back.
    virtual void HideOffPic() = 0;
    // The used energy in the panel, and the used and available figures of the information frame.
    virtual void ShowFigures(const QString& lblEnerUse, const QString& enrUsing, const QString& enrDispo) = 0;
    // The gate's glyph keypad follows the gate system's power.
    virtual void SetKeypadEnabled(bool enabled) = 0;
    // The shield system lost power: a raised shield comes down.
    virtual void LowerShieldIfUp() = 0;
};

// The city's power logic: on every plant tick it publishes the available energy, shuts systems
// down when it runs short (secondary ones first), raises the alerts, logs the restarts, drives the
// generator indicators, shows the used and available energy and lights the red lamps of the
// systems that could be switched on. It also starts the self-destruct ending when runaway
// generators push the energy to 101.
class PowerLogic : public QObject {
    Q_OBJECT
public:
    static constexpr int Systems = 3;
    static constexpr int Generators = 5;
    static constexpr int EndingEnergy = 101;
    enum SystemIndex { Orbalune = 0, Bouclier = 1, SelfDest = 2 };

    static inline const QString LowAlert = QStringLiteral(QT_TRANSLATE_NOOP(
        "ovs::PowerLogic", "[ENERGIE] ALERTE FAIBLE NIVEAU D'ENERGIE, ARRET AUTO DES SYSTEMES SECONDAIRE"));
    static inline const QString CriticalAlert = QStringLiteral(QT_TRANSLATE_NOOP(
        "ovs::PowerLogic", "[ENERGIE] ALERTE NIVEAU D'ENERGIE CRITIQUE, ARRET AUTO DES SYSTEMES PRIMAIRE"));
    static inline const QString SecondaryRestart = QStringLiteral(
        QT_TRANSLATE_NOOP("ovs::PowerLogic", "[ENERGIE] MISE EN MARCHE DES SYSTEMES SECONDAIRE"));
    static inline const QString PrimaryRestart = QStringLiteral(
        QT_TRANSLATE_NOOP("ovs::PowerLogic", "[ENERGIE] MISE EN MARCHE DES SYSTEMES PRIMAIRE"));

    PowerLogic(PowerSource& plant, EnergyBar& power, const std::array<CitySystem*, Systems>& sysCtrl,
               const std::array<GeneratorIndicator*, Generators>& vg, PowerHost& host,
               QObject* parent = nullptr);

    // The main screen's handler of the plant's tick.
    void EnergyTick();
    // A click on generator k's indicator: toggles its animation, and stopping it stops the generator.
    void GeneClick(int k);

    // The available energy shown at the end of the previous tick.
    int LastEnergie() const { return lastEnergie_; }

private:
    struct Demand {
        qint64 primary = 0;
        qint64 secondary = 0;
    };
    Demand runningDemand() const;
    static bool running(const CitySystem& system) { return system.Use() == 1; }
    // Shuts down one class of systems; true when one of them was running.
    bool shutClass(bool primary);
    void driveIndicators();
    // The used and available energy, on the screen when they differ from those last shown.
    void showFigures(qint64 used, qint64 available);

    PowerSource& plant_;
    EnergyBar& power_;
    std::array<CitySystem*, Systems> sysCtrl_;
    std::array<GeneratorIndicator*, Generators> vg_;
    PowerHost& host_;
    int lastEnergie_ = 0;
    bool endingStarted_ = false;
    bool shortfallLogged_ = false;
    bool figuresShown_ = false;
    qint64 shownUsed_ = 0;
    qint64 shownAvailable_ = 0;
};

} // namespace ovs
