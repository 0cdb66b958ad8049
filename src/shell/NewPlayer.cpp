#include "shell/NewPlayer.h"

#include "research/Mod_Amelio.h"
#include "runtime/Dialogs.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "shell/Roster.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>

namespace ovs {

namespace {
QString promptTitle() {
    return QCoreApplication::translate("ovs::NewPlayer", "Nouveau joueur");
}
QString promptText() {
    return QCoreApplication::translate("ovs::NewPlayer", "Indiquer le nom du joueur :");
}
const QString DefaultName = QStringLiteral("Ovs Player");

// The journal names the player being made: [CREATION] NAME=<name>.
const QString JournalSection = QStringLiteral("CREATION");
const QString JournalKey = QStringLiteral("NAME");

bool writeDefaultSaves(const QString& name) {
    JumperFleetTable fleet;
    for (int n = JumperFleetTable::First; n <= JumperFleetTable::Last; ++n)
        fleet(n) = DefaultJumper();
    return SaveAmelio(name) && SaveJumperFleet(fleet, name) && SaveCityStock(DefaultCityStock(), name);
}

bool fail(const QString& text) {
    MsgBox(text, MsgIcon::Error, promptTitle());
    return false;
}

// Takes away the folder made for a player who did not reach the roster, then the journal. The name
// was checked before anything was written: nothing else can have that folder.
void undo(const QString& name) {
    if (!Roster::FormProblem(name))
        QDir(NativePath(ProgramFolder() + QStringLiteral("\\Save")) + QLatin1Char('/') + name)
            .removeRecursively();
    QFile::remove(NativePath(Roster::CreationJournal()));
}

} // namespace

std::optional<QString> AskNewPlayerName() {
    QString offered = DefaultName;
    for (;;) {
        const std::optional<QString> answer = InputBox(promptText(), promptTitle(), offered);
        if (!answer) return std::nullopt;
        const QString name = answer->trimmed();
        const std::optional<QString> problem = Roster::NameProblem(name, Roster::Names());
        if (!problem) return name;
        MsgBox(*problem, MsgIcon::Warning, promptTitle());
        if (!name.isEmpty()) offered = *answer;
    }
}

bool CreatePlayer(const QString& name) {
    if (const std::optional<QString> problem = Roster::NameProblem(name, Roster::Names()))
        return fail(*problem);
    const QString notCreated = QCoreApplication::translate("ovs::NewPlayer", " Le joueur « %1 » n'a pas été créé.").arg(name);
    // The player's first upgrades are the catalogue's: a damaged catalogue would give a broken table,
    // and a missing or empty one a table where nothing can ever be researched.
    if (AmelioCatalogueMissing() || !LoadAmelioCatalogue())
        return fail(QCoreApplication::translate("ovs::NewPlayer", "Le catalogue des améliorations (Save\\amelio.ovss) est endommagé.") +
                    notCreated);
    if (!IniSetStrings(JournalSection, {{JournalKey, name}}, Roster::CreationJournal()))
        return fail(QCoreApplication::translate("ovs::NewPlayer", "Le dossier Save ne peut pas être écrit.") + notCreated);
    if (!writeDefaultSaves(name)) {
        undo(name);
        return fail(
            QCoreApplication::translate("ovs::NewPlayer", "Les sauvegardes du joueur n'ont pas pu être écrites dans le dossier Save.") +
            notCreated);
    }
    if (!Roster::AddPlayer(name)) {
        undo(name);
        return fail(QCoreApplication::translate("ovs::NewPlayer", "La liste des joueurs (Save\\ListPlayer.ovspl) ne peut pas être écrite.") +
                    notCreated);
    }
    QFile::remove(NativePath(Roster::CreationJournal()));
    return true;
}

void FinishInterruptedCreation() {
    const QString journal = Roster::CreationJournal();
    if (!QFile::exists(NativePath(journal))) return;
    const QString name = IniGetString(JournalSection, JournalKey, {}, journal);
    if (Roster::Names().contains(name))
        QFile::remove(NativePath(journal)); // it reached the roster: the player is whole
    else
        undo(name);
}

} // namespace ovs
