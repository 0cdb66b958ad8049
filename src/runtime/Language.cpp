/*
 * Chooses the game's language. A code in the settings file wins; otherwise the system's preferred
 * interface language decides, read through the SystemLanguages seam, whose default caches
 * QLocale's list on the first call.
 */
#include "runtime/Language.h"

#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "runtime/Seam.h"

#include <QLocale>

namespace ovs {

namespace {
class LocaleLanguages final : public SystemLanguages {
public:
    // The system's choice is read once: it does not change under a running game.
    QStringList UiLanguages() override {
        if (!read_) {
            languages_ = QLocale::system().uiLanguages();
            read_ = true;
        }
        return languages_;
    }

private:
    bool read_ = false;
    QStringList languages_;
};
} // namespace

std::unique_ptr<SystemLanguages> SystemLanguages::makeDefault() {
    return std::make_unique<LocaleLanguages>();
}

std::optional<Language> LanguageOfCode(const QString& code) {
    // Each known language's code is compared, ignoring case, with the trimmed input; an empty or
    // unknown code matches neither.
    for (const Language language : {Language::French, Language::English})
        if (code.trimmed().compare(LanguageCode(language), Qt::CaseInsensitive) == 0) return language;
    return std::nullopt;
}

Language LanguageOfSystem(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return Language::English;
    // "fr", "fr-FR", "fr_CA": the language is what comes before the region.
    const QString first = uiLanguages.first().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return first.compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0 ? Language::French
                                                                        : Language::English;
}

Language GameLanguage() {
    // The empty default makes a missing or empty LANGUE fall through to the system's language.
    const QString chosen = IniGetString(QStringLiteral("GENERAL"), QStringLiteral("LANGUE"), QString(),
                                        ProgramFolder() + QStringLiteral("\\Config\\OVS.ovss"));
    if (const std::optional<Language> language = LanguageOfCode(chosen)) return *language;
    return LanguageOfSystem(Seam<SystemLanguages>::get().UiLanguages());
}

} // namespace ovs
