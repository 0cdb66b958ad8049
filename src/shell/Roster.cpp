#include "shell/Roster.h"

#include "runtime/Cp1252.h"
#include "runtime/Paths.h"
#include "shell/Module_Ini.h"

#include <algorithm>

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

int SlotCount() {
    return std::clamp(IniGetInt(Section, CountKey, 0, RosterFile()), 0, MaxSlots);
}

QStringList Names() {
    const QString file = RosterFile();
    const int count = SlotCount();
    QStringList names;
    names.reserve(count);
    for (int slot = 1; slot <= count; ++slot)
        names << IniGetString(Section, QString::number(slot), QString::fromLatin1(MissingName), file);
    return names;
}

std::optional<QString> NameProblem(const QString& typed, const QStringList& existing) {
    const QString name = typed.trimmed();
    if (name.isEmpty()) return QStringLiteral("Le nom du joueur ne peut pas être vide.");
    if (name.size() > MaxNameLength)
        return QStringLiteral("Le nom du joueur ne doit pas dépasser %1 caractères.").arg(MaxNameLength);
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || ForbiddenCharacters.contains(c);
    });
    if (badCharacter || name.contains(QStringLiteral("..")) || name == QStringLiteral("."))
        return QStringLiteral("Le nom du joueur ne peut contenir ni « .. », ni caractère de contrôle, ni "
                              "aucun des caractères / \\ < > : \" | ? *");
    if (Cp1252::decode(Cp1252::encode(name)) != name)
        return QStringLiteral("Le nom du joueur contient des caractères que le jeu ne sait pas enregistrer.");
    for (const QString& other : existing)
        if (other.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Le joueur « %1 » existe déjà. Choisissez un autre nom.").arg(other);
    if (SlotCount() >= MaxSlots) return QStringLiteral("La liste des joueurs est pleine.");
    return std::nullopt;
}

void AddPlayer(const QString& name) {
    const QString file = RosterFile();
    const int slot = SlotCount() + 1;
    IniSetString(Section, CountKey, QString::number(slot), file);
    IniSetString(Section, QString::number(slot), name, file);
}

} // namespace ovs::Roster
