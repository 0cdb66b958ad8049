#include "stock/RecordFile.h"

#include "runtime/Cp1252.h"
#include "runtime/Dialogs.h"
#include "runtime/Files.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace ovs::RecordFile {

const QString CorruptedSaveText =
    QStringLiteral("Fichier de sauvegarde corompu, le joueur se voie réinitialisé sa sauvegarde !");

namespace {

// A save is a few records; anything this large is not one, and is never read into memory whole.
constexpr qint64 MaxSaveBytes = 16 * 1024 * 1024;

// Names are compared without the blanks at their ends (blanks only, as the game always did).
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// Up to `count` bytes at `offset` (fewer, or none, past the end of the file); nothing on a read error.
std::optional<QByteArray> readAt(QFile& file, qint64 offset, qint64 count) {
    if (offset >= file.size()) return QByteArray();
    if (!file.seek(offset)) return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), count);
    if (got < 0) return std::nullopt;
    bytes.truncate(got);
    return bytes;
}

QString playerFile(const Format& format, const QString& player) {
    return NativePath(PlayerFolder(player) + QLatin1Char('\\') + format.fileName);
}

QByteArray zeroPadded(QByteArray bytes, qsizetype length) {
    if (bytes.size() < length) bytes.append(QByteArray(length - bytes.size(), '\0'));
    return bytes;
}

// Nothing when the name does not fit in the record.
std::optional<QByteArray> ownerRecord(const QString& player, int recordLength) {
    const QByteArray name = Cp1252::encode(player);
    if (name.size() > recordLength - 2) return std::nullopt;
    Writer writer;
    writer.int16(static_cast<int>(name.size()));
    return zeroPadded(writer.bytes() + name, recordLength);
}

bool writeRecords(const QString& path, int recordLength,
                  const std::vector<std::pair<int, QByteArray>>& records) {
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        // The records not written here must survive: a file that cannot be read is left alone.
        auto old = ReadWholeFile(path, MaxSaveBytes);
        if (!old) return false;
        bytes = std::move(*old);
    }
    for (const auto& [number, record] : records) {
        if (number < 1 || record.size() != recordLength) return false;
        const qsizetype offset = static_cast<qsizetype>(number - 1) * recordLength;
        bytes = zeroPadded(std::move(bytes), offset + recordLength);
        bytes.replace(offset, recordLength, record);
    }
    return WriteFileAtomically(path, bytes);
}

} // namespace

void Writer::int16(int value) {
    const auto bits = static_cast<quint16>(value); // kept to its low 16 bits, as the file holds
    bytes_.append(static_cast<char>(bits & 0xFF));
    bytes_.append(static_cast<char>(bits >> 8));
}

void Writer::int32(qint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes_.append(le, 4);
}

void Writer::fixedText(const QString& text, int length) {
    QByteArray encoded = Cp1252::encode(text).left(length);
    encoded.append(QByteArray(length - encoded.size(), ' '));
    bytes_.append(encoded);
}

QByteArray Reader::take(int length) {
    const QByteArray field = zeroPadded(bytes_.mid(at_, length), length);
    at_ += length;
    return field;
}

qint16 Reader::int16() {
    return qFromLittleEndian<qint16>(take(2).constData());
}

qint32 Reader::int32() {
    return qFromLittleEndian<qint32>(take(4).constData());
}

QString Reader::fixedText(int length) {
    return Cp1252::decode(take(length));
}

bool SaveOwned(const Format& format, const QString& player, std::vector<std::pair<int, QByteArray>> records) {
    return SaveWithFolder(PlayerFolder(player), [&] {
        const auto owner = ownerRecord(player, format.recordLength);
        if (!owner) return false;
        records.emplace_back(format.ownerRecord, *owner);
        return writeRecords(playerFile(format, player), format.recordLength, records);
    });
}

Loaded ReadOwnedRecord(const Format& format, int number, const QString& player) {
    const QString path = playerFile(format, player);
    const int recordLength = format.recordLength;
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        // Opening a missing save has always left it behind, empty; its folder is never made here.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return {};
        file.close();
    }
    if (number < 1 || !file.open(QIODevice::ReadOnly)) return {};

    const auto record = readAt(file, static_cast<qint64>(number - 1) * recordLength, recordLength);
    const qint64 ownerOffset = static_cast<qint64>(format.ownerRecord - 1) * recordLength;
    const auto header = readAt(file, ownerOffset, 2);
    if (!record || !header) return {};

    Loaded loaded{Owner::Differs, zeroPadded(*record, recordLength)};
    const auto length = qFromLittleEndian<quint16>(zeroPadded(*header, 2).constData());
    if (length > recordLength - 2) return loaded; // damaged: a name longer than its record
    const auto name = readAt(file, ownerOffset + 2, length);
    if (!name) return {};
    if (name->size() < length) return loaded; // damaged: the file ends inside the name
    if (trimBlanks(Cp1252::decode(*name)) == trimBlanks(player)) loaded.owner = Owner::Matches;
    return loaded;
}

void ShowCorruptedSave(const QString& title) {
    MsgBox(CorruptedSaveText, MsgIcon::Error, title);
}

} // namespace ovs::RecordFile
