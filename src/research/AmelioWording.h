#pragma once

#include "research/Mod_Amelio.h"
#include "runtime/Language.h"

#include <QHash>
#include <QString>
#include <utility>

namespace ovs {

// The research tree's titles and descriptions in one language, by upgrade code. French are those of
// the catalogue every new player starts from (Save\amelio.ovss); another language's are a catalogue
// of the same form in its folder (Lang\en\amelio.ovss), of which only the texts count. A save keeps
// the texts it was made with, and the research panel shows each upgrade in the game's language by
// its code: a save plays the same whatever the language, before and after a change.
class AmelioWording {
public:
    // The file of another language's texts, in its folder.
    static constexpr char LanguageFile[] = "amelio.ovss";
    static QString Path(Language language);
    // The game's language's, read again when its file has changed. Empty when the file is missing
    // or damaged: every entry then shows its own texts.
    static const AmelioWording& Current();
    explicit AmelioWording(const std::vector<AmelioRecord>& catalogue);
    AmelioWording() = default;

    // `entry` with the title and description of its code, or as it is when the code has none.
    AmelioRecord applied(const AmelioRecord& entry) const;
    // The title of `code` (padded as stored or trimmed), trimmed; `fallback` when it has none.
    QString title(const QString& code, const QString& fallback) const;

private:
    QHash<QString, std::pair<FixedText<255>, FixedText<2000>>> texts_;
};

} // namespace ovs
