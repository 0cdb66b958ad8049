#include "runtime/IniText.h"

#include "runtime/Cp1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <vector>

namespace ovs {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray trimmed(const char* begin, const char* end) {
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    return QByteArray(begin, end - begin);
}

// One line of the file: [begin, end) without its line break, [end, next) the line break.
struct Line {
    qsizetype begin;
    qsizetype end;
    qsizetype next;
};

template <class Visit> void forEachLine(const QByteArray& bytes, Visit visit) {
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', pos);
        const qsizetype next = newline < 0 ? bytes.size() : newline + 1;
        qsizetype end = newline < 0 ? bytes.size() : newline;
        if (end > pos && bytes[end - 1] == '\r') --end;
        visit(Line{pos, end, next});
        pos = next;
    }
}

std::vector<Line> splitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    forEachLine(bytes, [&](const Line& line) { lines.push_back(line); });
    return lines;
}

// What a line is: a section header (name set, isSection), a key line (name and value), or neither.
struct Parsed {
    bool isSection = false;
    bool isKey = false;
    QByteArray name;
    QByteArray value;
};

Parsed parseLine(const char* begin, const char* end) {
    Parsed parsed;
    while (begin < end && isBlank(*begin))
        ++begin;
    if (begin == end || *begin == ';') return parsed;
    if (*begin == '[') {
        const char* close = begin + 1;
        while (close < end && *close != ']')
            ++close;
        parsed.isSection = true;
        parsed.name = trimmed(begin + 1, close);
        return parsed;
    }
    const char* equals = begin;
    while (equals < end && *equals != '=')
        ++equals;
    if (equals == end) return parsed;
    parsed.name = trimmed(begin, equals);
    if (parsed.name.isEmpty()) return parsed;
    parsed.isKey = true;
    parsed.value = trimmed(equals + 1, end);
    return parsed;
}

Parsed parseLine(const QByteArray& bytes, const Line& line) {
    return parseLine(bytes.constData() + line.begin, bytes.constData() + line.end);
}

// Where the key lives: the section's header line, the key's line, the line after which a new key
// of the section goes. -1 for what is missing.
struct Place {
    qsizetype sectionLine = -1;
    qsizetype keyLine = -1;
    qsizetype lastContentLine = -1;
};

Place locate(const QByteArray& bytes, const std::vector<Line>& lines, const QString& section,
             const QString& key) {
    const QString wantedSection = IniText::foldName(section);
    const QString wantedKey = IniText::foldName(key);
    Place place;
    bool inside = false;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        const Parsed parsed = parseLine(bytes, lines[i]);
        if (parsed.isSection) {
            if (inside) break; // the first matching section is the one that counts
            inside = IniText::foldName(parsed.name) == wantedSection;
            if (inside) place.sectionLine = place.lastContentLine = i;
            continue;
        }
        if (!inside) continue;
        if (lines[i].end > lines[i].begin &&
            !trimmed(bytes.constData() + lines[i].begin, bytes.constData() + lines[i].end).isEmpty())
            place.lastContentLine = i;
        if (parsed.isKey && IniText::foldName(parsed.name) == wantedKey) {
            place.keyLine = i;
            break;
        }
    }
    return place;
}

// Ends the text's last line before a line is added after it. A lone CR at the end is half a line
// break: completed, not kept as part of the line, where it would end up inside that line's value.
void endLastLine(QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.endsWith('\n')) return;
    bytes += bytes.endsWith('\r') ? "\n" : "\r\n";
}

QByteArray keyLine(const QString& key, const QByteArray& value) {
    return Cp1252::encode(key) + '=' + value + "\r\n";
}

} // namespace

QString IniText::foldName(const QByteArray& name) {
    return Cp1252::decode(name).toUpper();
}
QString IniText::foldName(const QString& name) {
    return name.trimmed().toUpper();
}

IniText::Index IniText::parse(const QByteArray& bytes) {
    Index index;
    QHash<QString, QByteArray>* section = nullptr; // null: before any section, or a repeated one
    forEachLine(bytes, [&](const Line& line) {
        const Parsed parsed = parseLine(bytes, line);
        if (parsed.isSection) {
            const QString name = foldName(parsed.name);
            section = index.contains(name) ? nullptr : &index[name];
        } else if (parsed.isKey && section) {
            const QString name = foldName(parsed.name);
            if (!section->contains(name)) section->insert(name, parsed.value);
        }
    });
    return index;
}

QByteArray IniText::withValue(const QByteArray& bytes, const QString& section, const QString& key,
                              const QByteArray& value) {
    const std::vector<Line> lines = splitLines(bytes);
    const Place place = locate(bytes, lines, section, key);
    if (place.keyLine >= 0) {
        const Line& line = lines[place.keyLine];
        return bytes.left(line.begin) + keyLine(key, value) + bytes.mid(line.next);
    }
    if (place.sectionLine >= 0) {
        const Line& after = lines[place.lastContentLine];
        QByteArray head = bytes.left(after.next);
        endLastLine(head); // the section ends the file without a line break
        return head + keyLine(key, value) + bytes.mid(after.next);
    }
    QByteArray result = bytes;
    endLastLine(result);
    return result + '[' + Cp1252::encode(section) + "]\r\n" + keyLine(key, value);
}

std::optional<QByteArray> IniText::withoutKey(const QByteArray& bytes, const QString& section,
                                              const QString& key) {
    const std::vector<Line> lines = splitLines(bytes);
    const Place place = locate(bytes, lines, section, key);
    if (place.keyLine < 0) return std::nullopt;
    const Line& line = lines[place.keyLine];
    return bytes.left(line.begin) + bytes.mid(line.next);
}

std::optional<QByteArray> IniText::fromFile(const QByteArray& bytes) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const bool marked = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    // Without a mark, text whose every other byte is zero, all along its start: four bytes alone
    // would take a short file the game wrote text after for another encoding, and lose it.
    const qsizetype looked = std::min<qsizetype>(bytes.size(), 64) & ~qsizetype(1);
    bool wide = looked >= 4 && (byte(0) == 0) != (byte(1) == 0);
    for (qsizetype i = 2; wide && i < looked; ++i)
        wide = (byte(i) == 0) == (byte(i % 2) == 0);
    if (marked || wide) return std::nullopt;
    if (!bytes.startsWith("\xEF\xBB\xBF")) return bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(bytes).sliced(3));
    if (utf8.hasError()) return std::nullopt;
    QByteArray local = Cp1252::encode(text);
    if (Cp1252::decode(local) != text) return std::nullopt;
    return local;
}

} // namespace ovs
