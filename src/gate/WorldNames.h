#pragma once

#include "runtime/Language.h"

#include <QString>

namespace ovs {

// The planet files hold the worlds' French names. Another language renames the worlds whose names
// read otherwise in it in its folder's planets.ovss (Lang\en\planets.ovss), a settings file with
// one key per planet code in its section [NAME]; a world it does not name keeps its name.
inline constexpr char WorldNamesFile[] = "planets.ovss";
inline constexpr char WorldNamesSection[] = "NAME";
QString WorldNamesPath(Language language);

// The name of the world `code` in the game's language; `nameInFile` is its planet file's.
QString WorldName(const QString& code, const QString& nameInFile);

} // namespace ovs
