#pragma once

#include "energy/PowerLogic.h"

namespace ovs {

class frmDemo;

// The main screen as the city's power logic sees it: its log, its message line, its sounds, the
// ending, the energy panel's black box and figures, the generators' figures of "Générateur
// Information", and the gate room's keypad and shield.
class MainScreenPower : public PowerHost {
public:
    explicit MainScreenPower(frmDemo& screen) : screen_(screen) {}

    void DispLog(const QString& text) override;
    void ShowMessage(const QString& text) override;
    void PlayWav(const QString& cle, const QString& souscle) override;
    void FIN_AVEC_AUTODESTRUCTION() override;
    void HideOffPic() override;
    void ShowFigures(const QString& lblEnerUse, const QString& enrUsing, const QString& enrDispo) override;
    void SetKeypadEnabled(bool enabled) override;
    void LowerShieldIfUp() override;

private:
    frmDemo& screen_;
};

} // namespace ovs
