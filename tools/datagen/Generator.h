#pragma once

#include <QDir>
#include <QString>
#include <functional>
#include <stdexcept>

namespace datagen {

// Where a generator writes (the game folder) and what it reads (the project's data/ folder).
struct Context {
    QDir game;
    QDir data;
    // Full path of a file of the game folder, its folder made. `relative` may be written as the game
    // writes it, with backslashes.
    QString output(const QString& relative) const;
};

using Generate = std::function<bool(const Context&)>;

// What a generator throws when it cannot go on; the message names what failed and stops the build.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each generator registers itself once, from its own file, under a short name.
struct Registration {
    Registration(const char* name, Generate generate);
};

} // namespace datagen
