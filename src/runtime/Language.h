#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace ovs {

// The languages the game speaks. French is the game's own: every text, picture and data file exists
// in French, and another language has files of its own only where its words differ.
enum class Language { French, English };

// "fr", "en": the values of GENERAL/LANGUE, and the names of the languages' folders.
inline QString LanguageCode(Language language) {
    return language == Language::French ? QStringLiteral("fr") : QStringLiteral("en");
}
// The language a code names ("fr", "EN", blanks around it ignored), or nothing.
std::optional<Language> LanguageOfCode(const QString& code);

// A language's own files lie in the game folder under Lang\<code>, at the paths of the French ones:
// Lang\en\Interface\Roster\Jouer.png is the English Interface\Roster\Jouer.png. The data generators
// write them there (the header is theirs too: what is inline here needs no game library).
inline constexpr char LanguagesFolder[] = "Lang";
// "Lang\en" for English; empty for French, whose files are the game folder's own.
inline QString LanguageFolder(Language language) {
    if (language == Language::French) return {};
    return QLatin1String(LanguagesFolder) + QLatin1Char('\\') + LanguageCode(language);
}

// The system's languages for its user interface, the preferred one first (QLocale::uiLanguages()),
// behind a seam so that tests choose them.
class SystemLanguages {
public:
    virtual ~SystemLanguages() = default;
    virtual QStringList UiLanguages() = 0;

    static std::unique_ptr<SystemLanguages> makeDefault();
};

// French when the preferred language is French ("fr", "fr-CA", "fr_BE"...), English otherwise.
Language LanguageOfSystem(const QStringList& uiLanguages);

// The language the game speaks: GENERAL/LANGUE of Config\OVS.ovss when it names one, the system's
// otherwise. Read anew at each call, so that the roster's choice reaches what is loaded after it.
Language GameLanguage();

} // namespace ovs
