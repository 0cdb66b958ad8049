#include "shell/MainScreenSelfDestruct.h"

#include "media/Sound.h"
#include "shell/frmDemo.h"

namespace ovs {

bool MainScreenSelfDestruct::SelfDestructPowered() {
    // The city's systems are not on this screen yet: the self-destruct system has no power.
    return false;
}

void MainScreenSelfDestruct::ShowEnergyPanel() {
    screen_.bouton3_Click();
}

void MainScreenSelfDestruct::DisableInput() {
    screen_.DisableInput();
}

void MainScreenSelfDestruct::Active_Auto_Destruction() {
    // The power plant is not on this screen yet: no generator to let run away.
}

void MainScreenSelfDestruct::PlayWav(const QString& cle, const QString& souscle) {
    screen_.Sound->PlayWav(cle, souscle);
}

} // namespace ovs
