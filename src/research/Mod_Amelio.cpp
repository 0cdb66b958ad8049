#include "research/Mod_Amelio.h"

#include "runtime/Cp1252.h"
#include "runtime/Dialogs.h"
#include "runtime/Files.h"
#include "runtime/NumberFormat.h"
#include "runtime/Paths.h"
#include "shell/Mod_MkDir.h"

#include <QFile>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <utility>

namespace ovs {

UpgradeTable AmelioTable;

namespace {

// The game trims spaces only.
QStringView trimSpaces(QStringView text) {
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

struct Family {
    char prefix[2];
    int number; // leads the sort key
    qint32 iconType;
};
constexpr std::array<Family, 4> Families = {
    {{{'A', 'J'}, 13, 0}, {{'A', 'C'}, 10, 13}, {{'A', 'E'}, 12, 16}, {{'A', 'G'}, 11, 15}}};

const Family* familyOf(const AmelioRecord& record) {
    for (const Family& family : Families)
        if (record.Code.bytes[0] == family.prefix[0] && record.Code.bytes[1] == family.prefix[1])
            return &family;
    return nullptr;
}

// Researching, Available or Completed: the states a list item can show.
bool isShownState(qint16 state) {
    return state == AmelioState::Researching || state == AmelioState::Available ||
           state == AmelioState::Completed;
}

// Sixth character of a code: the level within its line (a space below any digit or letter).
int levelOf(const AmelioRecord& record) {
    return static_cast<unsigned char>(record.Code.bytes[5]);
}
QByteArray lineOf(const AmelioRecord& record) {
    return QByteArray(record.Code.bytes.data(), 5);
}

quint32 boxColour(qint16 state) {
    switch (state) {
    case AmelioState::Researching:
        return ResearchingColour;
    case AmelioState::Available:
        return AvailableColour;
    default:
        return CompletedColour;
    }
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// A prerequisite slot is met when it is blank, names no entry, or names a completed entry.
bool prerequisiteMet(const FixedText<10>& slot) {
    const QString code = slot.trimmed();
    if (code.isEmpty()) return true;
    const qint16 found = AmelioTable.find(code);
    return found < 0 || AmelioTable[found].State == AmelioState::Completed;
}

} // namespace

// FixedText -----------------------------------------------------------------------------------------

template <int Width> QString FixedText<Width>::text() const {
    return Cp1252::decode(bytes.data(), Width);
}

template <int Width> QString FixedText<Width>::trimmed() const {
    int first = 0;
    int last = Width;
    while (first < last && bytes[static_cast<std::size_t>(first)] == ' ')
        ++first;
    while (last > first && bytes[static_cast<std::size_t>(last - 1)] == ' ')
        --last;
    return Cp1252::decode(bytes.data() + first, last - first);
}

template <int Width> void FixedText<Width>::set(const QString& text) {
    const QByteArray encoded = Cp1252::encode(text.left(Width));
    bytes.fill(' ');
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
}

template struct FixedText<10>;
template struct FixedText<255>;
template struct FixedText<2000>;

// UpgradeTable --------------------------------------------------------------------------------------

void UpgradeTable::assign(std::vector<AmelioRecord> records) {
    records_ = std::move(records);
    reindex();
}

std::vector<AmelioRecord> UpgradeTable::take() {
    std::vector<AmelioRecord> records = std::move(records_);
    records_.clear();
    index_.clear();
    return records;
}

void UpgradeTable::replace(int i, AmelioRecord record) {
    records_[static_cast<std::size_t>(i)] = std::move(record);
    reindex();
}

qint16 UpgradeTable::find(QStringView code) const {
    const auto found = index_.find(trimSpaces(code));
    return found == index_.end() ? qint16(-1) : found->second;
}

void UpgradeTable::reindex() {
    index_.clear();
    for (int i = 0; i < size(); ++i)
        index_.try_emplace(records_[static_cast<std::size_t>(i)].Code.trimmed(), i);
}

// Files ---------------------------------------------------------------------------------------------

namespace {

constexpr qint64 RecordSize = AmelioRecord::RecordSize;
constexpr int MaxEntries = std::numeric_limits<qint16>::max() + 1; // N is 16-bit
// The largest save the game writes; anything a file holds beyond it is never read.
constexpr qint64 MaxSaveBytes = (MaxEntries + 2) * RecordSize;
constexpr qint64 MaxNameBytes = RecordSize - 2;

template <class Field> void putBytes(char*& at, const Field& field) {
    at = std::copy(field.begin(), field.end(), at);
}
template <class Field> void getBytes(const char*& at, Field& field) {
    std::copy(at, at + field.size(), field.begin());
    at += field.size();
}

// Entry record: code, title, description, ten prerequisites, state, duration, reserved.
void encodeRecord(const AmelioRecord& record, char* at) {
    putBytes(at, record.Code.bytes);
    putBytes(at, record.Title.bytes);
    putBytes(at, record.Description.bytes);
    for (const auto& slot : record.Prerequisites)
        putBytes(at, slot.bytes);
    qToLittleEndian(record.State, at);
    qToLittleEndian(record.Seconds, at + 2);
    at += 4;
    putBytes(at, record.Reserved);
}

AmelioRecord decodeRecord(const char* at) {
    AmelioRecord record;
    getBytes(at, record.Code.bytes);
    getBytes(at, record.Title.bytes);
    getBytes(at, record.Description.bytes);
    for (auto& slot : record.Prerequisites)
        getBytes(at, slot.bytes);
    record.State = qFromLittleEndian<qint16>(at);
    record.Seconds = qFromLittleEndian<qint16>(at + 2);
    at += 4;
    getBytes(at, record.Reserved);
    return record;
}

// Exactly `size` bytes at `offset`, or nothing.
std::optional<QByteArray> readAt(QFile& file, qint64 offset, qint64 size) {
    if (offset + size > file.size() || !file.seek(offset)) return std::nullopt;
    QByteArray bytes = file.read(size);
    if (bytes.size() != size) return std::nullopt;
    return bytes;
}

std::optional<qint16> readInt16At(QFile& file, qint64 offset) {
    const std::optional<QByteArray> bytes = readAt(file, offset, 2);
    if (!bytes) return std::nullopt;
    return qFromLittleEndian<qint16>(bytes->constData());
}

// Entries 0 to n from record `firstRecord` on (numbered from 1), each passed through `accept`;
// reading stops at the first record missing or refused. The entries read come back either way.
template <class Accept>
std::pair<std::vector<AmelioRecord>, bool> readEntries(QFile& file, int firstRecord, int n, Accept accept) {
    std::vector<AmelioRecord> entries;
    // Never more than the file can hold, whatever n claims.
    entries.reserve(static_cast<std::size_t>(std::min<qint64>(n + 1, file.size() / RecordSize)));
    for (int i = 0; i <= n; ++i) {
        const std::optional<QByteArray> bytes = readAt(file, (firstRecord - 1 + i) * RecordSize, RecordSize);
        if (!bytes) return {std::move(entries), false};
        AmelioRecord entry = decodeRecord(bytes->constData());
        if (!accept(entry)) return {std::move(entries), false};
        entries.push_back(std::move(entry));
    }
    return {std::move(entries), true};
}

// Up to `maxBytes` of the file; nothing when it does not exist or cannot be read.
QByteArray readPrefix(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(std::min(file.size(), maxBytes)); // read(max) would reserve max bytes first
}

std::optional<std::vector<AmelioRecord>> readSave(const QString& path, const QString& playerName) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Record 1: the owner's name, a 16-bit length then the text.
    const std::optional<QByteArray> length = readAt(file, 0, 2);
    if (!length) return std::nullopt;
    const quint16 nameBytes = qFromLittleEndian<quint16>(length->constData());
    if (nameBytes > MaxNameBytes) return std::nullopt;
    const std::optional<QByteArray> name = readAt(file, 2, nameBytes);
    if (!name || trimSpaces(Cp1252::decode(*name)) != trimSpaces(playerName)) return std::nullopt;
    // Record 2: N, written 32-bit, read 16-bit.
    const std::optional<qint16> n = readInt16At(file, RecordSize);
    if (!n || *n < 0) return std::nullopt;
    auto [entries, complete] = readEntries(file, 3, *n, [](const AmelioRecord&) { return true; });
    if (!complete) return std::nullopt;
    return std::move(entries);
}

} // namespace

QString AmelioCataloguePath() {
    return GamePath(QStringLiteral("Save\\amelio.ovss"));
}

QString AmelioSavePath(const QString& playerName) {
    return NativePath(PlayerFolder(playerName) + QStringLiteral("\\amelio.ovssp"));
}

bool LoadAmelioCatalogue() {
    QFile file(AmelioCataloguePath());
    // A missing or empty catalogue reads as N = 0 and one blank entry.
    if (!file.exists() || (file.open(QIODevice::ReadOnly) && file.size() == 0)) {
        AmelioTable.assign({AmelioRecord{}});
        return true;
    }
    if (!file.isOpen()) return false;
    const std::optional<qint16> n = readInt16At(file, 0);
    if (!n || *n < 0) return false;
    auto [entries, complete] = readEntries(file, 2, *n, [](AmelioRecord& entry) {
        // Minutes in the file; the seconds must fit the 16-bit field.
        const int seconds = entry.Seconds * 60;
        if (seconds < std::numeric_limits<qint16>::min() || seconds > std::numeric_limits<qint16>::max())
            return false;
        entry.Seconds = static_cast<qint16>(seconds);
        return true;
    });
    AmelioTable.assign(std::move(entries));
    return complete;
}

bool LoadAmelioSave(const QString& playerName) {
    // Without the player's folder, or with a save that exists but cannot be read, there is nothing
    // to fall back from: the launch stops with its own message.
    const QString path = AmelioSavePath(playerName);
    if (!DirExists(PlayerFolder(playerName))) return false;
    if (QFile::exists(path) && !QFile(path).open(QIODevice::ReadOnly)) return false;
    if (std::optional<std::vector<AmelioRecord>> entries = readSave(path, playerName)) {
        AmelioTable.assign(std::move(*entries));
        return true;
    }
    MsgBox(QStringLiteral("Fichier de sauvegarde corompu, la sauvegarde va être éffacé !"), MsgIcon::Error,
           QStringLiteral("Erreur Load Amelio"));
    return LoadAmelioCatalogue();
}

bool SaveAmelio(const QString& playerName) {
    return SaveWithFolder(PlayerFolder(playerName), [&playerName] {
        const QByteArray name = Cp1252::encode(playerName);
        const int count = AmelioTable.size();
        if (count == 0 || count > MaxEntries || name.size() > MaxNameBytes) return false;
        const QString path = AmelioSavePath(playerName);
        // Written over the old content, as records overwritten in place: what is not written here
        // stays, and the file never gets shorter.
        QByteArray bytes = readPrefix(path, MaxSaveBytes);
        const qint64 needed = (count + 2) * RecordSize;
        if (bytes.size() < needed) bytes.resize(needed, '\0');
        char* at = bytes.data();
        qToLittleEndian(static_cast<quint16>(name.size()), at);
        std::copy(name.begin(), name.end(), at + 2);
        qToLittleEndian(static_cast<qint32>(AmelioTable.N()), at + RecordSize);
        for (int i = 0; i < count; ++i)
            encodeRecord(AmelioTable[i], at + (i + 2) * RecordSize);
        return WriteFileAtomically(path, bytes);
    });
}

bool WriteAmelioCatalogue(const QString& path, const std::vector<AmelioRecord>& entries) {
    const auto count = static_cast<qint64>(entries.size());
    if (count == 0 || count > MaxEntries) return false;
    QByteArray bytes((count + 1) * RecordSize, '\0');
    qToLittleEndian(static_cast<qint16>(count - 1), bytes.data());
    for (qint64 i = 0; i < count; ++i) {
        AmelioRecord entry = entries[static_cast<std::size_t>(i)];
        if (entry.Seconds % 60 != 0) return false;
        entry.Seconds = static_cast<qint16>(entry.Seconds / 60);
        encodeRecord(entry, bytes.data() + (i + 1) * RecordSize);
    }
    return WriteFileAtomically(path, bytes);
}

// Rules ---------------------------------------------------------------------------------------------

qint16 FindAmelio(const QString& code) {
    return AmelioTable.find(code);
}

bool IsAmelioDone(const QString& code) {
    const qint16 i = AmelioTable.find(code);
    return i >= 0 && AmelioTable[i].State == AmelioState::Completed;
}

std::optional<AmelioList> StartAmelio(const QString& code) {
    const qint16 i = FindAmelio(code);
    if (i < 0 || AmelioTable[i].State != AmelioState::Available) return std::nullopt;
    AmelioTable.setState(i, AmelioState::Researching);
    return ListAmelio();
}

AmelioTickReport TickAmelio(const QString& selectedCode) {
    AmelioTickReport report;
    // The entries running when the tick starts, each counted once. The table is sorted only once the
    // pass is over: a rebuild in the middle may exchange entries of equal key, which would skip one
    // or count another twice.
    std::vector<int> running;
    for (int i = 0; i < AmelioTable.size(); ++i)
        if (AmelioTable[i].State == AmelioState::Researching) running.push_back(i);
    const qint16 selected = FindAmelio(selectedCode);
    for (const int i : running) {
        const qint16 seconds = AmelioTable[i].Seconds;
        if (seconds > 0) {
            AmelioTable.setSeconds(i, static_cast<qint16>(seconds - 1));
            if (i == selected) report.selectedSeconds = static_cast<qint16>(seconds - 1);
            continue;
        }
        AmelioTable.setSeconds(i, 0);
        AmelioTable.setState(i, AmelioState::Completed);
        report.completed << AmelioTable[i].Code.trimmed();
        UnlockAmelio();
    }
    if (!report.completed.isEmpty()) report.list = ListAmelio();
    return report;
}

void UnlockAmelio() {
    std::vector<int> unlocked;
    for (int i = 0; i < AmelioTable.size(); ++i) {
        const AmelioRecord& entry = AmelioTable[i];
        if (entry.State != AmelioState::Locked) continue;
        if (std::all_of(entry.Prerequisites.begin(), entry.Prerequisites.end(), prerequisiteMet))
            unlocked.push_back(i);
    }
    // Decided before any change: what this pass unlocks never unlocks others in the same pass.
    for (const int i : unlocked)
        AmelioTable.setState(i, AmelioState::Available);
}

qint32 AmelioSortKey(AmelioRecord& record) {
    const Family* family = familyOf(record);
    if (!family) {
        record.Code.set(QStringLiteral("0"));
        return 0;
    }
    // The family number, then the code from its third character, read as a number: spaces are
    // skipped and the first other non-digit ends it.
    qint64 key = family->number;
    for (std::size_t c = 2; c < record.Code.bytes.size(); ++c) {
        const char ch = record.Code.bytes[c];
        if (ch == ' ') continue;
        if (ch < '0' || ch > '9') break;
        key = key * 10 + (ch - '0');
    }
    return static_cast<qint32>(key); // at most 13 followed by 8 digits: it fits
}

void SortAmelio() {
    std::vector<AmelioRecord> records = AmelioTable.take();
    const std::size_t count = records.size();
    std::vector<qint32> keys(count);
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = AmelioSortKey(records[i]);
        order[i] = i;
    }
    // The game's own exchange sort: its order of entries with equal keys is what saves hold.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < count; ++j)
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(order[i], order[j]);
            }
    std::vector<AmelioRecord> sorted;
    sorted.reserve(count);
    for (const std::size_t from : order)
        sorted.push_back(std::move(records[from]));
    AmelioTable.assign(std::move(sorted));
}

AmelioList ListAmelio() {
    SortAmelio();

    // Per line: the highest level started (shown state) and the lowest level not completed. A level
    // is listed only between the two: once every lower level is completed, until a higher one starts.
    struct Line {
        int highestStarted = -1;
        int lowestUnfinished = 256;
    };
    QHash<QByteArray, Line> lines;
    for (const AmelioRecord& entry : AmelioTable.records()) {
        Line& line = lines[lineOf(entry)];
        const int level = levelOf(entry);
        if (isShownState(entry.State)) line.highestStarted = std::max(line.highestStarted, level);
        if (entry.State != AmelioState::Completed)
            line.lowestUnfinished = std::min(line.lowestUnfinished, level);
    }

    AmelioList items;
    for (const AmelioRecord& entry : AmelioTable.records()) {
        if (!isShownState(entry.State)) continue;
        const Family* family = familyOf(entry);
        if (!family) continue;
        const Line line = lines.value(lineOf(entry));
        const int level = levelOf(entry);
        if (line.highestStarted > level || line.lowestUnfinished < level) continue;
        items.push_back({entry.Code.text(), entry.Title.trimmed(),
                         QString::number(floorDiv(entry.Seconds, 60)) + QStringLiteral("Mn"),
                         family->iconType, boxColour(entry.State), true});
    }
    return items;
}

QString FormatAmelioClock(qint32 seconds) {
    return TimeText(std::clamp(seconds, 0, 32767));
}

} // namespace ovs
