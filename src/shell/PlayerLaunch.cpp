#include "shell/PlayerLaunch.h"

#include "research/Mod_Amelio.h"
#include "runtime/Dialogs.h"
#include "runtime/GameFiles.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/Paths.h"
#include "runtime/PlayerSaves.h"
#include "shell/GameState.h"
#include "shell/Roster.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

#include <QFileInfo>

namespace ovs {

namespace {
// Enough of a name to recognise it in a message, however long the roster's line.
QString shownName(const QString& name) {
    constexpr int Shown = Roster::MaxNameLength;
    return name.size() > Shown ? name.left(Shown) + QStringLiteral("…") : name;
}

// Why the player cannot be played, whatever the saves hold: the name, or a folder of saves that
// leads out of the game (a link), where nothing may be read or written.
std::optional<QString> launchProblem(const QString& player) {
    if (std::optional<QString> problem = Roster::PlayProblem(player)) return problem;
    const QString folder = NativePath(PlayerFolder(player));
    if (QFileInfo(folder).exists() && !InsideProgramFolder(folder))
        return QStringLiteral(
                   "Son dossier de sauvegardes (Save\\%1) est un lien vers un dossier hors du jeu : le "
                   "jeu n'y lit et n'y écrit rien.")
            .arg(shownName(player));
    return std::nullopt;
}
} // namespace

bool LaunchPlayer(const QString& player) {
    if (const std::optional<QString> problem = launchProblem(player)) {
        MsgBox(
            QStringLiteral("Le joueur « %1 » de la liste (Save\\ListPlayer.ovspl) ne peut pas être lancé. %2")
                .arg(shownName(player), *problem),
            MsgIcon::Warning, QStringLiteral("Joueur non valide"));
        return false;
    }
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

bool SaveCurrentPlayer() {
    // Only a launched player has a folder of saves: without one, "Save\" itself would take them.
    if (Roster::FormProblem(CurrentPlayer)) return false;
    const std::optional<PlayerSaves::File> research = AmelioSave();
    return research && PlayerSaves::Write(CurrentPlayer, {JumperFleetSave(JumperFleet),
                                                          CityStockSave(CityStock), *research});
}

bool SaveBeforeQuitting() {
    if (CurrentPlayer.isEmpty() || SaveCurrentPlayer()) return true;
    const QString text =
        QStringLiteral(
            "La partie n'a pas pu être sauvegardée : le disque est peut-être plein, ou le dossier "
            "du jeu protégé en écriture. Les sauvegardes précédentes de « %1 » sont gardées telles "
            "quelles.\n\nSi vous quittez quand même, ce qui s'est passé depuis la dernière "
            "sauvegarde sera perdu. Vous pouvez aussi revenir au jeu, libérer de la place, puis "
            "quitter à nouveau.")
            .arg(shownName(CurrentPlayer));
    return MsgBox(text, MsgIcon::Warning, QStringLiteral("Échec de la sauvegarde"), MsgButtons::QuitOrBack) ==
           MsgResult::Ok;
}

} // namespace ovs
