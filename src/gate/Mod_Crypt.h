#pragma once

#include <QByteArray>
#include <QString>

namespace ovs::Mod_Crypt {

// The additive cipher of the planet files, on single-byte (Windows-1252) text. The key is used
// cyclically from its first character; the output has the length of the input. Every byte 1 to 255
// deciphers back to itself.
QByteArray Crypt(const QByteArray& text, const QByteArray& key);
QByteArray Decrypt(const QByteArray& text, const QByteArray& key);

// The fixed part of every planet's key. Part of the file format: changing it makes every planet file
// unreadable.
inline constexpr char KeyConstant[] = "ZARUDIZVELMORA";

// The key of a planet: its code followed by the constant.
QByteArray PlanetKey(const QString& code);

} // namespace ovs::Mod_Crypt

namespace ovs {
using Mod_Crypt::Crypt;
using Mod_Crypt::Decrypt;
} // namespace ovs
