#pragma once

#include <QDir>
#include <QString>
#include <functional>

namespace datagen {

// Where a generator writes (the game folder) and what it reads (the project's data/ folder).
struct Context {
    QDir game;
    QDir data;
    // Full path of a file of the game folder, its folder made.
    QString output(const QString& relative) const;
};

using Generate = std::function<bool(const Context&)>;

// Each generator registers itself once, from its own file, under a short name.
struct Registration {
    Registration(const char* name, Generate generate);
};

} // namespace datagen
