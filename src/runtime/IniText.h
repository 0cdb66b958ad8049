#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace ovs {

// The INI text format of the game's settings files, on raw Windows-1252 bytes. Section and key names
// match without regard to letter case; blanks around names and values are not significant; the first
// occurrence of a section or a key wins, as the game has always read them.
class IniText {
public:
    // Index of every key of `bytes`: upper-cased section -> upper-cased key -> raw value (trimmed).
    using Index = QHash<QString, QHash<QString, QByteArray>>;
    static Index parse(const QByteArray& bytes);

    // `bytes` with the key set to `value`: replaced in place, appended to its section, or appended
    // with a new section at the end. Lines that are not touched keep their bytes.
    static QByteArray withValue(const QByteArray& bytes, const QString& section, const QString& key,
                                const QByteArray& value);
    // `bytes` without the key; nothing when the key is not there.
    static std::optional<QByteArray> withoutKey(const QByteArray& bytes, const QString& section,
                                                const QString& key);

    // The bytes of a settings file as the game reads them, in its code page. A file that an editor
    // saved in UTF-8 with a byte-order mark is taken as the same text in the code page; nothing for a
    // file in another encoding (UTF-16 or UTF-32, with or without a mark) or with characters the code
    // page lacks: the game neither reads nor rewrites such a file.
    static std::optional<QByteArray> fromFile(const QByteArray& bytes);

    // Name as the index keeps it.
    static QString foldName(const QByteArray& name);
    static QString foldName(const QString& name);
};

} // namespace ovs
