#pragma once

#include "runtime/Language.h"

#include <QDir>
#include <QString>
#include <functional>
#include <stdexcept>

namespace datagen {

// Where a generator writes (the game folder) and what it reads (the project's data/ folder), and the
// language it writes in: French into the game folder itself, another language into its own folder
// there (Lang/en, runtime/Language.h), at the same paths.
struct Context {
    QDir game;
    QDir data;
    ovs::Language language = ovs::Language::French;

    // Full path of a file of the game folder in the context's language, its folder made. `relative`
    // may be written as the game writes it, with backslashes.
    QString output(const QString& relative) const;
    // Pictures without words are written once, with the French ones, which the game shows in every
    // language.
    bool writesWordless() const { return language == ovs::Language::French; }
    // The same context in another language.
    Context in(ovs::Language other) const {
        Context context = *this;
        context.language = other;
        return context;
    }
};

using Generate = std::function<bool(const Context&)>;

// What a generator throws when it cannot go on; the message names what failed and stops the build.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether a generator draws words into its pictures. One that does runs once for each language,
// and takes its words from Say().
enum class Words { None, Drawn };

// Each generator registers itself once, from its own file, under a short name.
struct Registration {
    Registration(const char* name, Generate generate, Words words = Words::None);
};

// The words of the language being drawn, both written in UTF-8: `french` for the game folder's own
// pictures, `english` for the English ones.
QString Say(const char* french, const char* english);

} // namespace datagen
