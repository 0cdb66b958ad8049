#pragma once

#include "runtime/Language.h"

#include <QString>

namespace ovs {

// The game's texts are written in French in the code, through Qt's translation functions; another
// language's texts come from its catalogue in the game folder, Lang\<code>\ovs.qm (built from
// data/<code>/ovs.ts), and Qt's own texts (the dialogs' buttons) from Qt's catalogue of that language.
// A catalogue that is missing or cannot be read leaves those texts in French, and a translation
// that is empty gives way to the French text: a caption is never blank.

// The game's catalogue for `language`, where the game folder (or the installed data) holds it;
// empty for French, the language of the code.
QString TranslationFile(Language language);

// Keeps `language` as the game's (SetGameLanguage) and puts its catalogues in place of those of the
// language used before. False when the game's own catalogue of that language could not be read:
// its texts then stay in French.
bool UseLanguage(Language language);

// Reads the game's language anew (ReadGameLanguage) and uses it: at start-up, once before the game
// folder is known (the system's language, or the executable's folder's settings) and once after.
Language UseGameLanguage();

// A text marked for translation where it was written (QT_TRANSLATE_NOOP with this context), as the
// language in use says it.
QString Translated(const char* context, const QString& french);

} // namespace ovs
