#include "runtime/Module_Ini.h"

#include "runtime/Cp1252.h"
#include "runtime/Files.h"
#include "runtime/GameFiles.h"
#include "runtime/IniText.h"
#include "runtime/Paths.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <limits>

namespace ovs::Module_Ini {

namespace {

// The game's settings files are a few kilobytes; anything larger than this is not one of them: it
// reads as empty and is never rewritten.
constexpr qint64 MaxIniBytes = 1024 * 1024;
// What the readers see of a value: a buffer of 1000 characters with its terminating NUL.
constexpr qsizetype MaxValueLength = 999;

struct Cached {
    FileStamp stamp;
    IniText::Index index;
    bool foreign = false; // in an encoding the game does not read
};

// Parsed copies of the files read so far, checked against the disk at every read.
QHash<QString, Cached>& cache() {
    static QHash<QString, Cached> files;
    return files;
}

const Cached& cachedOf(const QString& path) {
    const FileStamp stamp = StampOf(path);
    Cached& cached = cache()[path];
    if (cached.stamp == stamp && stamp.exists) return cached;
    cached.stamp = stamp;
    cached.index.clear();
    cached.foreign = false;
    if (stamp.exists) {
        if (auto bytes = ReadWholeFile(path, MaxIniBytes)) {
            const std::optional<QByteArray> text = IniText::fromFile(*bytes);
            cached.foreign = !text;
            if (text) cached.index = IniText::parse(*text);
        }
    }
    return cached;
}

// The raw value, or nothing when the file, section or key is missing.
const QByteArray* lookup(const QString& section, const QString& key, const QString& file) {
    // A named path: GCC 14 takes a reference returned from a call given a temporary for a dangling one.
    const QString path = NativePath(file);
    const IniText::Index& index = cachedOf(path).index;
    const auto sectionIt = index.constFind(IniText::foldName(section));
    if (sectionIt == index.constEnd()) return nullptr;
    const auto keyIt = sectionIt->constFind(IniText::foldName(key));
    if (keyIt == sectionIt->constEnd()) return nullptr;
    return &keyIt.value();
}

QString readerView(QString text) {
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) text.truncate(nul);
    text.truncate(MaxValueLength);
    return text.trimmed();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int IniGetInt(const QString& section, const QString& key, int defaultValue, const QString& file) {
    const QByteArray* value = lookup(section, key, file);
    if (!value || value->isEmpty()) return defaultValue;
    const char* c = value->constData();
    const char* end = c + value->size();
    bool negative = false;
    if (*c == '-' || *c == '+') negative = *c++ == '-';
    qint64 number = 0;
    for (; c < end && isDigit(*c); ++c) {
        number = number * 10 + (*c - '0');
        if (number > std::numeric_limits<int>::max()) {
            number = static_cast<qint64>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
            break;
        }
    }
    return static_cast<int>(negative ? -number : number);
}

QString IniGetString(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& file) {
    const QByteArray* value = lookup(section, key, file);
    if (!value) return readerView(defaultValue);
    return readerView(Cp1252::decode(*value));
}

bool IniSetStrings(const QString& section, const std::vector<std::pair<QString, QString>>& values,
                   const QString& file) {
    const QString path = NativePath(file);
    QByteArray bytes;
    if (StampOf(path).exists) {
        auto current = ReadWholeFile(path, MaxIniBytes);
        if (!current) return false; // unreadable or not a settings file: leave it as it is
        auto text = IniText::fromFile(*current);
        if (!text) return false; // another encoding: rewriting it would lose what it holds
        bytes = std::move(*text);
    }
    bool changed = false;
    for (const auto& [key, value] : values) {
        // A value is one line: a line break in it would forge further keys. What comes before the
        // break is kept; a value that starts with one is refused, since it would delete the key.
        QString oneLine = value;
        const qsizetype lineBreak = oneLine.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
        if (lineBreak == 0) return false;
        if (lineBreak > 0) oneLine.truncate(lineBreak);
        if (oneLine.isEmpty()) {
            if (std::optional<QByteArray> without = IniText::withoutKey(bytes, section, key)) {
                bytes = std::move(*without);
                changed = true;
            }
            continue;
        }
        bytes = IniText::withValue(bytes, section, key, Cp1252::encode(oneLine));
        changed = true;
    }
    if (!changed) return true;
    const bool written = WriteGameFile(path, bytes);
    cache().remove(path);
    return written;
}

bool IniFileForeign(const QString& file) {
    return cachedOf(NativePath(file)).foreign;
}

void IniSetString(const QString& section, const QString& key, const QString& value, const QString& file) {
    IniSetStrings(section, {{key, value}}, file);
}

} // namespace ovs::Module_Ini
