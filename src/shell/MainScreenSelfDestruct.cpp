/*
 * Adapts the main screen to SelfDestructHost by forwarding each override to the frmDemo held by
 * reference, or to its energy panel, that panel's EnergieCite or its sound player; ShowEnergyPanel
 * calls the screen's bouton3_Click.
 */
#include "shell/MainScreenSelfDestruct.h"

#include "energy/EnergieCite.h"
#include "energy/PowerPlantPanel.h"
#include "media/Sound.h"
#include "shell/frmDemo.h"

namespace ovs {

bool MainScreenSelfDestruct::SelfDestructPowered() {
    return screen_.Energy->SelfDestructPowered();
}

void MainScreenSelfDestruct::ShowEnergyPanel() {
    screen_.bouton3_Click();
}

void MainScreenSelfDestruct::DisableInput() {
    screen_.DisableInput();
}

void MainScreenSelfDestruct::Active_Auto_Destruction() {
    screen_.Energy->EnergieCite->Active_Auto_Destruction();
}

void MainScreenSelfDestruct::PlayWav(const QString& cle, const QString& souscle) {
    screen_.Sound->PlayWav(cle, souscle);
}

} // namespace ovs
