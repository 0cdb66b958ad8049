#include "research/AmelioWording.h"

#include "runtime/Files.h"
#include "runtime/Paths.h"

namespace ovs {

QString AmelioWording::Path(Language language) {
    if (language == Language::French) return AmelioCataloguePath();
    return GamePath(LanguageFolder(language) + QLatin1Char('\\') + QLatin1String(LanguageFile), language);
}

const AmelioWording& AmelioWording::Current() {
    struct Read {
        FileStamp stamp;
        AmelioWording wording;
    };
    static QHash<QString, Read> read;
    const QString path = Path(GameLanguage());
    const FileStamp stamp = StampOf(path);
    Read& known = read[path];
    if (known.stamp == stamp && stamp.exists) return known.wording;
    known.stamp = stamp;
    const std::optional<std::vector<AmelioRecord>> catalogue = ReadAmelioCatalogue(path);
    known.wording = catalogue ? AmelioWording(*catalogue) : AmelioWording();
    return known.wording;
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
