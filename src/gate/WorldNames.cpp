/*
 * Picks a world's displayed name, preferring the game language's names file over the French
 * planet-file name.
 */
#include "gate/WorldNames.h"

#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"

namespace ovs {

QString WorldNamesPath(Language language) {
    return GamePath(LanguageFolder(language) + QLatin1Char('\\') + QLatin1String(WorldNamesFile), language);
}

QString WorldName(const QString& code, const QString& nameInFile) {
    const Language language = GameLanguage();
    // French and blank codes skip the file lookup, and a missing or empty entry falls back too.
    if (language == Language::French || code.trimmed().isEmpty()) return nameInFile;
    const QString name =
        IniGetString(QLatin1String(WorldNamesSection), code, QString(), WorldNamesPath(language));
    return name.isEmpty() ? nameInFile : name;
}

} // namespace ovs
