#pragma once

#include "selfdestruct/SelfDestructConsole.h"

namespace ovs {

class frmDemo;

// The main screen as the self-destruct console sees it: the self-destruct system's switch, the
// "Energie" button, the screen's input, the generators' safeties and the sounds.
class MainScreenSelfDestruct : public SelfDestructHost {
public:
    explicit MainScreenSelfDestruct(frmDemo& screen) : screen_(screen) {}

    bool SelfDestructPowered() override;
    void ShowEnergyPanel() override;
    void DisableInput() override;
    void Active_Auto_Destruction() override;
    void PlayWav(const QString& cle, const QString& souscle) override;

private:
    frmDemo& screen_;
};

} // namespace ovs
