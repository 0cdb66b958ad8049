#include "research/Mod_Amelio.h"

#include "runtime/Cp1252.h"
#include "runtime/Dialogs.h"
#include "runtime/Files.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/NumberFormat.h"
#include "runtime/Paths.h"
#include "runtime/RecordFile.h"

#include <QCoreApplication>
#include <QFileInfo>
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

// A prerequisite slot is met when it names no entry (a blank slot names one only when an entry has a
// blank code) or an entry with no research time left, as every completed entry has.
bool prerequisiteMet(const FixedText<10>& slot) {
    const qint16 found = AmelioTable.find(slot.trimmed());
    return found < 0 || AmelioTable[found].Seconds == 0;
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
// The largest save the game writes: an old file larger than this is not a save, and a save never
// replaces it.
constexpr qint64 MaxSaveBytes = (MaxEntries + 2) * RecordSize;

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

using RecordFile::ReadMode;

// Entries 0 to n from record `firstRecord` on (numbered from 1), each passed through `accept`, into
// a table of n + 1 entries that start blank; reading stops at the first record missing or refused.
// The table comes back either way, with whether every entry was read.
template <class Accept>
std::pair<std::vector<AmelioRecord>, bool> readEntries(RecordFile::Source& file, int firstRecord, int n,
                                                       Accept accept) {
    std::vector<AmelioRecord> entries(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const std::optional<QByteArray> bytes = file.record(firstRecord + i, RecordSize, ReadMode::Strict);
        if (!bytes) return {std::move(entries), false};
        AmelioRecord entry = decodeRecord(bytes->constData());
        if (!accept(entry)) return {std::move(entries), false};
        entries[static_cast<std::size_t>(i)] = std::move(entry);
    }
    return {std::move(entries), true};
}

std::optional<qint16> readInt16(RecordFile::Source& file, int record) {
    const std::optional<QByteArray> bytes = file.bytes((record - 1) * RecordSize, 2, ReadMode::Strict);
    if (!bytes) return std::nullopt;
    return qFromLittleEndian<qint16>(bytes->constData());
}

std::optional<std::vector<AmelioRecord>> readSave(const QString& path, const QString& playerName) {
    RecordFile::Source file;
    if (!file.open(path)) return std::nullopt;
    // Record 1: the owner's name. Record 2: N, written on 32 bits, read on 16.
    const std::optional<QString> owner = file.owner(1, RecordSize, ReadMode::Strict);
    if (!owner || !RecordFile::SameOwner(*owner, playerName)) return std::nullopt;
    const std::optional<qint16> n = readInt16(file, 2);
    if (!n || *n < 0 || (*n + 3) * RecordSize > file.size()) return std::nullopt;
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
    const QString path = AmelioCataloguePath();
    RecordFile::Source file;
    const bool exists = QFileInfo::exists(path);
    if (exists && !file.open(path)) return false;
    // A missing or empty catalogue reads as N = 0 and one blank entry.
    if (!exists || file.size() == 0) {
        AmelioTable.assign({AmelioRecord{}});
        return true;
    }
    // The table then holds N + 1 blank entries, filled as far as the file can be read.
    const std::optional<qint16> n = readInt16(file, 1);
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

bool AmelioCatalogueMissing() {
    const QFileInfo catalogue(AmelioCataloguePath());
    return !catalogue.exists() || (catalogue.isFile() && catalogue.size() == 0);
}

bool LoadAmelioSave(const QString& playerName) {
    // Without the player's folder, or with a save that exists but cannot be read, there is nothing
    // to fall back from: the launch stops with its own message.
    const QString path = AmelioSavePath(playerName);
    if (!DirExists(PlayerFolder(playerName))) return false;
    if (QFileInfo::exists(path) && !RecordFile::Source().open(path)) return false;
    if (std::optional<std::vector<AmelioRecord>> entries = readSave(path, playerName)) {
        AmelioTable.assign(std::move(*entries));
        return true;
    }
    MsgBox(QCoreApplication::translate("ovs::Amelio",
                                       "Fichier de sauvegarde corompu, la sauvegarde va être éffacé !"),
           MsgIcon::Error, QCoreApplication::translate("ovs::Amelio", "Erreur Load Amelio"));
    return LoadAmelioCatalogue();
}

std::optional<PlayerSaves::File> AmelioSave() {
    const int count = AmelioTable.size();
    if (count == 0 || count > MaxEntries) return std::nullopt;
    // Record 1 the owner, record 2 N on 32 bits, then one record per entry; the rest of the old
    // file stays as it was.
    RecordFile::Writer n;
    n.int32(AmelioTable.N());
    PlayerSaves::File file{QStringLiteral("amelio.ovssp"), RecordSize, 1, {{2, n.bytes()}}, MaxSaveBytes};
    file.records.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        QByteArray record(RecordSize, Qt::Uninitialized);
        encodeRecord(AmelioTable[i], record.data());
        file.records.push_back({i + 3, std::move(record)});
    }
    return file;
}

bool SaveAmelio(const QString& playerName) {
    const std::optional<PlayerSaves::File> file = AmelioSave();
    return file && PlayerSaves::Write(playerName, {*file});
}

std::optional<std::vector<AmelioRecord>> ReadAmelioCatalogue(const QString& path) {
    RecordFile::Source file;
    if (!file.open(path)) return std::nullopt;
    const std::optional<qint16> n = readInt16(file, 1);
    if (!n || *n < 0 || (*n + 2) * RecordSize > file.size()) return std::nullopt;
    auto [entries, complete] = readEntries(file, 2, *n, [](const AmelioRecord&) { return true; });
    if (!complete) return std::nullopt;
    return std::move(entries);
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
                         QCoreApplication::translate("ovs::Amelio", "%1Mn").arg(floorDiv(entry.Seconds, 60)),
                         family->iconType, boxColour(entry.State), true});
    }
    return items;
}

QString FormatAmelioClock(qint32 seconds) {
    return TimeText(std::clamp(seconds, 0, 32767));
}

} // namespace ovs
