#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace ovs::Module_Ini {

// The settings files of the game (configuration, sound list, roster, planet files). `file` is a full
// path, backslashes allowed. Reads never fail: anything missing or unreadable gives the default.

// The number at the start of the value; the default when the file, section or key is missing or the
// value is empty; 0 when the value does not start with a decimal number.
int IniGetInt(const QString& section, const QString& key, int defaultValue, const QString& file);

// The value (at most 999 characters, cut at a NUL, trimmed); the trimmed default when the file,
// section or key is missing. A key present with an empty value gives the empty text.
QString IniGetString(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& file);

// Writes a non-empty value; an empty value deletes the key. Failures are silent. The file is
// replaced as a whole, never left half written, and only inside the program folder (never through
// a link). A file saved by an editor in UTF-8 with a byte-order mark is rewritten in the game's code
// page. A value is one line: it is cut at a line break, and
// one that starts with a line break is not written at all. A file larger than any settings file of
// the game is never rewritten.
void IniSetString(const QString& section, const QString& key, const QString& value, const QString& file);

// Writes several keys of one section, in order, in one replacement of the file, each as
// IniSetString would. False, with the file as it was, when it could not be written or a value
// starts with a line break.
bool IniSetStrings(const QString& section, const std::vector<std::pair<QString, QString>>& values,
                   const QString& file);

// True when the file exists in an encoding the game does not read (UTF-16 or UTF-32, as an editor
// may save it): it then reads as empty, and no write changes it.
bool IniFileForeign(const QString& file);

} // namespace ovs::Module_Ini

namespace ovs {
using Module_Ini::IniFileForeign;
using Module_Ini::IniGetInt;
using Module_Ini::IniGetString;
using Module_Ini::IniSetString;
using Module_Ini::IniSetStrings;
} // namespace ovs
