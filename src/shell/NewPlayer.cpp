#include "shell/NewPlayer.h"

#include "research/Mod_Amelio.h"
#include "runtime/Dialogs.h"
#include "runtime/GameFiles.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "shell/Roster.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

#include <QDir>
#include <QFileInfo>

namespace ovs {

namespace {
const QString PromptTitle = QStringLiteral("Nouveau joueur");
const QString PromptText = QStringLiteral("Indiquer le nom du joueur :");
const QString DefaultName = QStringLiteral("Ovs Player");

// The journal names the player being made: [CREATION] NAME=<name>.
const QString JournalSection = QStringLiteral("CREATION");
const QString JournalKey = QStringLiteral("NAME");

bool writeDefaultSaves(const QString& name) {
    JumperFleetTable fleet;
    for (int n = JumperFleetTable::First; n <= JumperFleetTable::Last; ++n)
        fleet(n) = DefaultJumper();
    const std::optional<PlayerSaves::File> research = AmelioSave();
    return research &&
           PlayerSaves::Write(name, {*research, JumperFleetSave(fleet), CityStockSave(DefaultCityStock())});
}

bool fail(const QString& text) {
    MsgBox(text, MsgIcon::Error, PromptTitle);
    return false;
}

// Takes away what a creation made for a player who did not reach the roster, then the journal: the
// three saves and their temporaries, by name, and the folder once it is empty. A folder that is a link
// or holds anything else keeps it; the name is taken exactly as the journal holds it.
void undo(const QString& name) {
    const QString folder = NativePath(ProgramFolder() + QStringLiteral("\\Save")) + QLatin1Char('/') + name;
    if (!Roster::FormProblem(name) && InsideProgramFolder(folder)) {
        const QDir dir(folder);
        QStringList made = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        made.removeIf([](const QString& file) { return !IsTemporaryName(file); });
        made << QStringLiteral("amelio.ovssp") << QStringLiteral("Jumper.ovssp")
             << QStringLiteral("City.ovssp");
        for (const QString& file : made)
            RemoveGameFile(dir.filePath(file));
        QDir().rmdir(folder);
    }
    RemoveGameFile(NativePath(Roster::CreationJournal()));
}

} // namespace

std::optional<QString> AskNewPlayerName() {
    QString offered = DefaultName;
    for (;;) {
        const std::optional<QString> answer = InputBox(PromptText, PromptTitle, offered);
        if (!answer) return std::nullopt;
        // An accent typed as a letter and a combining mark is kept as the one letter it shows.
        const QString name = answer->trimmed().normalized(QString::NormalizationForm_C);
        const std::optional<QString> problem = Roster::NameProblem(name, Roster::Names());
        if (!problem) return name;
        MsgBox(*problem, MsgIcon::Warning, PromptTitle);
        if (!name.isEmpty()) offered = *answer;
    }
}

bool CreatePlayer(const QString& name) {
    if (const std::optional<QString> problem = Roster::NameProblem(name, Roster::Names()))
        return fail(*problem);
    const QString notCreated = QStringLiteral(" Le joueur « %1 » n'a pas été créé.").arg(name);
    // The player's first upgrades are the catalogue's: a damaged catalogue would give a broken table,
    // and a missing or empty one a table where nothing can ever be researched.
    if (AmelioCatalogueMissing() || !LoadAmelioCatalogue())
        return fail(QStringLiteral("Le catalogue des améliorations (Save\\amelio.ovss) est endommagé.") +
                    notCreated);
    if (!IniSetStrings(JournalSection, {{JournalKey, name}}, Roster::CreationJournal()))
        return fail(QStringLiteral("Le dossier Save ne peut pas être écrit.") + notCreated);
    if (!writeDefaultSaves(name)) {
        undo(name);
        return fail(
            QStringLiteral("Les sauvegardes du joueur n'ont pas pu être écrites dans le dossier Save.") +
            notCreated);
    }
    if (!Roster::AddPlayer(name)) {
        undo(name);
        return fail(QStringLiteral("La liste des joueurs (Save\\ListPlayer.ovspl) ne peut pas être écrite.") +
                    notCreated);
    }
    RemoveGameFile(NativePath(Roster::CreationJournal()));
    return true;
}

void FinishInterruptedCreation() {
    const QString journal = Roster::CreationJournal();
    const QFileInfo file(NativePath(journal));
    // A journal that is a link is none of the game's: it names nothing to undo, and goes.
    if (file.isSymLink()) {
        RemoveGameFile(file.filePath());
        return;
    }
    if (!file.exists()) return;
    const QString name = IniGetString(JournalSection, JournalKey, {}, journal);
    if (Roster::Names().contains(name))
        RemoveGameFile(NativePath(journal)); // it reached the roster: the player is whole
    else
        undo(name);
}

} // namespace ovs
