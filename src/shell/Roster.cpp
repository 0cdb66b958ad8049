#include "shell/Roster.h"

#include "runtime/Cp1252.h"
#include "runtime/Paths.h"
#include "runtime/Module_Ini.h"

#include <QDir>
#include <algorithm>
#include <QCoreApplication>

namespace ovs::Roster {

namespace {
const QString Section = QStringLiteral("PLAYER");
const QString CountKey = QStringLiteral("NUM");

// Characters that would lead a save out of Save\ or make it fail on some file system.
const QString ForbiddenCharacters = QStringLiteral("/\\<>:\"|?*");
} // namespace

QString RosterFile() {
    return ProgramFolder() + QStringLiteral("\\Save\\ListPlayer.ovspl");
}

QString CreationJournal() {
    return ProgramFolder() + QStringLiteral("\\Save\\Creation.ovspl");
}

const QStringList& ReservedNames() {
    static const QStringList names{QStringLiteral("ListPlayer.ovspl"), QStringLiteral("amelio.ovss"),
                                   QStringLiteral("Creation.ovspl")};
    return names;
}

int SlotCount() {
    return std::clamp(IniGetInt(Section, CountKey, 0, RosterFile()), 0, MaxSlots);
}

QStringList Names() {
    const QString file = RosterFile();
    const int count = SlotCount();
    QStringList names;
    names.reserve(count);
    for (int slot = 1; slot <= count; ++slot)
        names << IniGetString(Section, QString::number(slot), QCoreApplication::translate("ovs::Roster", MissingName), file);
    return names;
}

std::optional<QString> FormProblem(const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty()) return QCoreApplication::translate("ovs::Roster", "Le nom du joueur ne peut pas être vide.");
    if (name.size() > MaxNameLength)
        return QCoreApplication::translate("ovs::Roster", "Le nom du joueur ne doit pas dépasser %1 caractères.").arg(MaxNameLength);
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || ForbiddenCharacters.contains(c);
    });
    if (badCharacter || name.contains(QStringLiteral("..")) || name == QStringLiteral("."))
        return QCoreApplication::translate("ovs::Roster", "Le nom du joueur ne peut contenir ni « .. », ni caractère de contrôle, ni "
                              "aucun des caractères / \\ < > : \" | ? *");
    if (Cp1252::decode(Cp1252::encode(name)) != name)
        return QCoreApplication::translate("ovs::Roster", "Le nom du joueur contient des caractères que le jeu ne sait pas enregistrer.");
    return std::nullopt;
}

std::optional<QString> NameProblem(const QString& typed, const QStringList& existing) {
    if (std::optional<QString> problem = FormProblem(typed)) return problem;
    const QString name = typed.trimmed();
    for (const QString& other : existing)
        if (other.compare(name, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("ovs::Roster", "Le joueur « %1 » existe déjà. Choisissez un autre nom.").arg(other);
    // The player's folder is found whatever its letter case: a name that matches an entry of Save
    // would share it with a file of the game or a folder that is not this player's.
    QStringList taken = ReservedNames();
    taken += QDir(GamePath(QStringLiteral("Save")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : taken)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("ovs::Roster", "Le nom « %1 » est déjà pris par un fichier ou un dossier du dossier Save. "
                                  "Choisissez un autre nom.")
                .arg(name);
    if (SlotCount() >= MaxSlots) return QCoreApplication::translate("ovs::Roster", "La liste des joueurs est pleine.");
    return std::nullopt;
}

bool AddPlayer(const QString& name) {
    const QString slot = QString::number(SlotCount() + 1);
    return IniSetStrings(Section, {{CountKey, slot}, {slot, name}}, RosterFile());
}

} // namespace ovs::Roster
