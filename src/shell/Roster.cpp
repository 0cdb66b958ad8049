/*
 * Keeps the list of players in an INI file in Save and judges names against it. Names reads NUM,
 * held in range, then one key per slot. FormProblem judges a name on its own, PlayProblems also
 * refuses a name that folds like an earlier one, and NameProblem adds the Save folder's entries,
 * invisible characters and a full list. AddPlayer checks none of this itself, so a name goes
 * through NameProblem before it is added.
 */
#include "shell/Roster.h"

#include "runtime/Cp1252.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"

#include <QDir>
#include <QHash>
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

QString CreationJournal() {
    return ProgramFolder() + QStringLiteral("\\Save\\Creation.ovspl");
}

const QStringList& ReservedNames() {
    static const QStringList names{QStringLiteral("ListPlayer.ovspl"), QStringLiteral("amelio.ovss"),
                                   QStringLiteral("Creation.ovspl")};
    return names;
}

int SlotCount() {
    // An out-of-range NUM is clamped: -3 gives 0, and 40000 gives MaxSlots (32767).
    return std::clamp(IniGetInt(Section, CountKey, 0, RosterFile()), 0, MaxSlots);
}

QStringList Names() {
    const QString file = RosterFile();
    const int count = SlotCount();
    QStringList names;
    names.reserve(count);
    // Keys run from 1 to count, and a slot whose key is missing reads as MissingName, so the list
    // always holds count entries.
    for (int slot = 1; slot <= count; ++slot)
        names << IniGetString(Section, QString::number(slot), QString::fromLatin1(MissingName), file);
    return names;
}

std::optional<QString> FormProblem(const QString& typed) {
    // The name is checked trimmed, so "  Bob " is judged as "Bob"; its length is counted in UTF-16
    // units, so 41 characters fail.
    const QString name = typed.trimmed();
    if (name.isEmpty()) return QStringLiteral("Le nom du joueur ne peut pas être vide.");
    if (name.size() > MaxNameLength)
        return QStringLiteral("Le nom du joueur ne doit pas dépasser %1 caractères.").arg(MaxNameLength);
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || ForbiddenCharacters.contains(c);
    });
    // ".." anywhere fails, so "a..b" is refused as well as ".." itself; a lone "." is refused too.
    if (badCharacter || name.contains(QStringLiteral("..")) || name == QStringLiteral("."))
        return QStringLiteral("Le nom du joueur ne peut contenir ni « .. », ni caractère de contrôle, ni "
                              "aucun des caractères / \\ < > : \" | ? *");
    // A character that Windows-1252 lacks does not come back from the round trip as itself, so the
    // name differs and is refused.
    if (Cp1252::decode(Cp1252::encode(name)) != name)
        return QStringLiteral("Le nom du joueur contient des caractères que le jeu ne sait pas enregistrer.");
    return std::nullopt;
}

QString FoldedName(const QString& name) {
    // "é" written as e plus a combining accent folds like the single "é", just as "BOB" folds like
    // "bob".
    return name.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

std::vector<std::optional<QString>> PlayProblems(const QStringList& names) {
    std::vector<std::optional<QString>> problems;
    problems.reserve(static_cast<std::size_t>(names.size()));
    QHash<QString, QString> first; // folded name -> the first name of the list that folds so
    for (const QString& name : names) {
        std::optional<QString> problem = FormProblem(name);
        if (!problem) {
            const QString folded = FoldedName(name);
            const auto it = first.constFind(folded);
            // A name that fails FormProblem never enters the map. The same trimmed name twice is
            // no problem here; only a different spelling that folds alike is, so "Bob" then "bob"
            // flags the second.
            if (it == first.constEnd())
                first.insert(folded, name.trimmed());
            else if (*it != name.trimmed())
                problem = QStringLiteral(
                              "Le joueur « %1 », plus haut dans la liste, porte déjà ce nom aux majuscules "
                              "ou aux accents près : les deux partageraient les mêmes sauvegardes.")
                              .arg(*it);
        }
        problems.push_back(std::move(problem));
    }
    return problems;
}

std::optional<QString> PlayProblem(const QString& name) {
    QStringList names = Names();
    // Only an exact match of the trimmed name finds a slot; a name not in the roster is judged by
    // its form alone.
    const qsizetype slot = names.indexOf(name.trimmed());
    if (slot < 0) return FormProblem(name);
    // Cutting the list after the slot leaves only earlier names to clash with, and back() is this
    // slot's own result.
    names.resize(slot + 1);
    return PlayProblems(names).back();
}

std::optional<QString> NameProblem(const QString& typed, const QStringList& existing) {
    if (std::optional<QString> problem = FormProblem(typed)) return problem;
    const QString name = typed.trimmed();
    // These characters pass FormProblem: a format character (soft hyphen, zero-width or direction
    // mark) or any space other than U+0020, such as a no-break space.
    const bool unseen = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Format || (c.isSpace() && c != QLatin1Char(' '));
    });
    if (unseen)
        return QStringLiteral(
            "Le nom du joueur ne peut contenir ni espace insécable, ni trait d'union conditionnel, "
            "ni aucun autre caractère invisible.");
    const QString folded = FoldedName(name);
    for (const QString& other : existing)
        if (FoldedName(other) == folded)
            return QStringLiteral("Le joueur « %1 » existe déjà. Choisissez un autre nom.").arg(other);
    // The player's folder is found whatever its letter case: a name that matches an entry of Save
    // would share it with a file of the game or a folder that is not this player's.
    QStringList taken = ReservedNames();
    taken += QDir(GamePath(QStringLiteral("Save")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : taken)
        if (FoldedName(entry) == folded)
            return QStringLiteral("Le nom « %1 » est déjà pris par un fichier ou un dossier du dossier Save. "
                                  "Choisissez un autre nom.")
                .arg(name);
    // Checked last, so a full list is reported only for a name that is otherwise fine.
    if (SlotCount() >= MaxSlots) return QStringLiteral("La liste des joueurs est pleine.");
    return std::nullopt;
}

bool AddPlayer(const QString& name) {
    // The next slot is NUM + 1: with 3 slots, NUM becomes 4 and key "4" gets the name. No check
    // against MaxSlots is made here.
    const QString slot = QString::number(SlotCount() + 1);
    return IniSetStrings(Section, {{CountKey, slot}, {slot, name}}, RosterFile());
}

} // namespace ovs::Roster
