#include "shell/PlayerLaunch.h"

#include "research/Mod_Amelio.h"
#include "runtime/Dialogs.h"
#include "shell/GameState.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

namespace ovs {

bool LaunchPlayer(const QString& player) {
    CurrentPlayer = player;
    for (int n = JumperFleetTable::First; n <= JumperFleetTable::Last; ++n)
        JumperFleet(n) = LoadJumper(n, CurrentPlayer);
    CityStock = LoadCityStock(CurrentPlayer);
    if (!LoadAmelioSave(CurrentPlayer)) {
        MsgBox(QStringLiteral("Chargement Echoué"), MsgIcon::Error, QStringLiteral("Error : Module Load"));
        return false;
    }
    return true;
}

} // namespace ovs
