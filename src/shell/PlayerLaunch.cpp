#include "shell/PlayerLaunch.h"

#include "research/Mod_Amelio.h"
#include "runtime/Dialogs.h"
#include "shell/GameState.h"
#include "shell/Roster.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

#include <QCoreApplication>

namespace ovs {

namespace {
// Enough of a name to recognise it in a message, however long the roster's line.
QString shownName(const QString& name) {
    constexpr int Shown = Roster::MaxNameLength;
    return name.size() > Shown ? name.left(Shown) + QStringLiteral("…") : name;
}
} // namespace

bool LaunchPlayer(const QString& player) {
    if (const std::optional<QString> problem = Roster::FormProblem(player)) {
        MsgBox(
            QCoreApplication::translate("ovs::PlayerLaunch",
                                        "Le joueur « %1 » de la liste (Save\\ListPlayer.ovspl) ne peut pas être lancé. %2")
                .arg(shownName(player), *problem),
            MsgIcon::Warning, QCoreApplication::translate("ovs::PlayerLaunch", "Joueur non valide"));
        return false;
    }
    CurrentPlayer = player;
    for (int n = JumperFleetTable::First; n <= JumperFleetTable::Last; ++n)
        JumperFleet(n) = LoadJumper(n, CurrentPlayer);
    CityStock = LoadCityStock(CurrentPlayer);
    if (!LoadAmelioSave(CurrentPlayer)) {
        MsgBox(QCoreApplication::translate("ovs::PlayerLaunch", "Chargement Echoué"), MsgIcon::Error,
               QCoreApplication::translate("ovs::PlayerLaunch", "Error : Module Load"));
        return false;
    }
    return true;
}

bool SaveCurrentPlayer() {
    // Only a launched player has a folder of saves: without one, "Save\" itself would take them.
    if (Roster::FormProblem(CurrentPlayer)) return false;
    const bool jumpers = SaveJumperFleet(JumperFleet, CurrentPlayer);
    const bool stock = SaveCityStock(CityStock, CurrentPlayer);
    const bool research = SaveAmelio(CurrentPlayer);
    return jumpers && stock && research;
}

} // namespace ovs
