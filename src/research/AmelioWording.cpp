/*
 * Finds and caches one language's research texts and lays them over upgrade entries by code.
 * Current picks the file for the game's language and keeps the parsed result in function statics.
 * It reads the file again only when the path or the file stamp changes. The constructor keeps the
 * first title and description of each trimmed code; applied and title look codes up trimmed.
 */
#include "research/AmelioWording.h"

#include "runtime/Files.h"
#include "runtime/Paths.h"

namespace ovs {

QString AmelioWording::Path(Language language) {
    if (language == Language::French) return AmelioCataloguePath();
    return GamePath(LanguageFolder(language) + QLatin1Char('\\') + QLatin1String(LanguageFile), language);
}

const AmelioWording& AmelioWording::Current() {
    // The last file read, kept while it stays the same.
    static QString path;
    static FileStamp stamp;
    static AmelioWording wording;
    const QString wanted = Path(GameLanguage());
    const FileStamp now = StampOf(wanted);
    // A missing file never matches here, so it is checked again on every call.
    if (wanted == path && now == stamp && now.exists) return wording;
    path = wanted;
    stamp = now;
    const std::optional<std::vector<AmelioRecord>> catalogue = ReadAmelioCatalogue(wanted);
    // A failed read leaves an empty wording, and applied then returns each entry unchanged.
    wording = catalogue ? AmelioWording(*catalogue) : AmelioWording();
    return wording;
}

AmelioWording::AmelioWording(const std::vector<AmelioRecord>& catalogue) {
    // The first entry of a code is the one the game finds.
    for (const AmelioRecord& entry : catalogue)
        if (const QString code = entry.Code.trimmed(); !texts_.contains(code))
            texts_.insert(code, {entry.Title, entry.Description});
}

AmelioRecord AmelioWording::applied(const AmelioRecord& entry) const {
    AmelioRecord worded = entry;
    if (const auto found = texts_.constFind(entry.Code.trimmed()); found != texts_.constEnd()) {
        worded.Title = found->first;
        worded.Description = found->second;
    }
    return worded;
}

QString AmelioWording::title(const QString& code, const QString& fallback) const {
    const auto found = texts_.constFind(code.trimmed());
    return found == texts_.constEnd() ? fallback : found->first.trimmed();
}

} // namespace ovs
