#include "shell/NewPlayer.h"

#include "research/Mod_Amelio.h"
#include "runtime/Dialogs.h"
#include "shell/Roster.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

namespace ovs {

namespace {
const QString PromptTitle = QStringLiteral("Nouveau joueur");
const QString PromptText = QStringLiteral("Indiquer le nom du joueur :");
const QString DefaultName = QStringLiteral("Ovs Player");
} // namespace

std::optional<QString> AskNewPlayerName() {
    QString offered = DefaultName;
    for (;;) {
        const std::optional<QString> answer = InputBox(PromptText, PromptTitle, offered);
        if (!answer) return std::nullopt;
        const QString name = answer->trimmed();
        const std::optional<QString> problem = Roster::NameProblem(name, Roster::Names());
        if (!problem) return name;
        MsgBox(*problem, MsgIcon::Warning, PromptTitle);
        if (!name.isEmpty()) offered = *answer;
    }
}

void CreatePlayer(const QString& name) {
    Roster::AddPlayer(name);
    // The player's first saves: the catalogue's upgrades, six jumpers and the city's stores. Each
    // save makes the player's folder; a failed one shows at the launch.
    LoadAmelioCatalogue();
    SaveAmelio(name);
    for (int n = JumperFleetTable::First; n <= JumperFleetTable::Last; ++n)
        SaveJumper(DefaultJumper(), n, name);
    SaveCityStock(DefaultCityStock(), name);
}

} // namespace ovs
