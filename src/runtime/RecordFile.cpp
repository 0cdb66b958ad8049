/*
 * Reads and writes the fixed-length records of the player saves. Writer and Reader build and parse
 * one record field by field, little-endian; Source reads byte ranges of a save without changing
 * it, padding or refusing short reads by ReadMode. MergedRecords lays puts over a save's old
 * bytes, and ReadOwnedRecord reads one record and compares the owner record with the player.
 */
#include "runtime/RecordFile.h"

#include "runtime/Cp1252.h"
#include "runtime/Dialogs.h"
#include "runtime/Files.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/Paths.h"
#include "runtime/Translation.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <sys/stat.h>

namespace ovs::RecordFile {

const QString CorruptedSaveText = QStringLiteral(QT_TRANSLATE_NOOP(
    "ovs::RecordFile", "Fichier de sauvegarde corompu, le joueur se voie réinitialisé sa sauvegarde !"));

namespace {

// Names are compared without the blanks at their ends (blanks only, as the game always did).
QString trimBlanks(const QString& text) {
    // Only the space character is trimmed, unlike QString::trimmed, so tabs still count in a name:
    // "  Ann " becomes "Ann".
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString playerFile(const Format& format, const QString& player) {
    return NativePath(PlayerFolder(player) + QLatin1Char('\\') + format.fileName);
}

QByteArray zeroPadded(QByteArray bytes, qsizetype length) {
    if (bytes.size() < length) bytes.append(QByteArray(length - bytes.size(), '\0'));
    return bytes;
}

} // namespace

void Writer::int16(int value) {
    // -1 becomes 0xFFFF, written FF FF; 70000 keeps 0x1170, written 70 11.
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
    // Cut after encoding, so the length counts bytes; a short text is padded with blanks to
    // exactly `length`.
    QByteArray encoded = Cp1252::encode(text).left(length);
    encoded.append(QByteArray(length - encoded.size(), ' '));
    bytes_.append(encoded);
}

QByteArray Reader::take(int length) {
    // The cursor moves the full length even past the end, so later fields keep reading zeros.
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

bool Source::open(const QString& path) {
    file_.setFileName(path);
    return QFileInfo(path).isFile() && file_.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> Source::bytes(qint64 offset, qint64 count, ReadMode mode) {
    if (offset < 0 || count < 0) return std::nullopt;
    // The bytes the file holds from `offset`, between 0 and `count`: a 10-byte file asked for 8 at
    // offset 6 holds 4.
    const qint64 held = std::clamp<qint64>(file_.size() - offset, 0, count);
    if (held < count && mode == ReadMode::Strict) return std::nullopt;
    QByteArray read;
    if (held > 0) {
        if (!file_.seek(offset)) return std::nullopt;
        read = file_.read(held);
        if (read.size() != held) return std::nullopt;
    }
    // In Lenient mode the missing tail, or a range wholly past the end, reads as zeros.
    return zeroPadded(std::move(read), count);
}

std::optional<QByteArray> Source::record(int number, int length, ReadMode mode) {
    if (number < 1) return std::nullopt;
    return bytes(static_cast<qint64>(number - 1) * length, length, mode);
}

std::optional<QString> Source::owner(int number, int recordLength, ReadMode mode) {
    const qint64 start = static_cast<qint64>(number - 1) * recordLength;
    const std::optional<QByteArray> header = bytes(start, 2, mode);
    if (!header) return std::nullopt;
    const auto length = qFromLittleEndian<quint16>(header->constData());
    // A length above the record's room, its length less the 2 length bytes, is a damaged owner
    // rather than a read past the record.
    if (length > recordLength - 2) return std::nullopt;
    // Strict whatever `mode` says, so a name cut short by the end of the file is refused.
    const std::optional<QByteArray> name = bytes(start + 2, length, ReadMode::Strict);
    if (!name) return std::nullopt;
    return Cp1252::decode(*name);
}

bool SameOwner(const QString& stored, const QString& player) {
    return trimBlanks(stored) == trimBlanks(player);
}

std::optional<QByteArray> OwnerBytes(const QString& player, int recordLength) {
    const QByteArray name = Cp1252::encode(player);
    // The 2 length bytes take room: a 20-byte record holds at most 18 name bytes.
    if (name.size() > recordLength - 2) return std::nullopt;
    Writer writer;
    writer.int16(static_cast<int>(name.size()));
    return writer.bytes() + name;
}

std::optional<QByteArray> MergedRecords(const QString& path, int recordLength, const std::vector<Put>& puts,
                                        qint64 maxBytes) {
    QByteArray bytes;
    // lstat does not follow a link, so only a plain file over maxBytes is dropped; any other entry
    // goes through ReadWholeFile.
    struct stat info {};
    // An oversized file would otherwise be reported damaged at every launch and never replaced.
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
        !(S_ISREG(info.st_mode) && info.st_size > maxBytes)) {
        // The bytes not written here must survive: a file that cannot be read whole is left alone.
        auto old = ReadWholeFile(path, maxBytes);
        if (!old) return std::nullopt;
        bytes = std::move(*old);
    }
    for (const Put& put : puts) {
        // A put before record 1 or longer than a record fails the whole merge; nothing has been
        // written here.
        if (put.record < 1 || put.bytes.size() > recordLength) return std::nullopt;
        const qsizetype offset = static_cast<qsizetype>(put.record - 1) * recordLength;
        // A put to record 4 of 10 bytes pads a 15-byte file to 40 bytes; a longer file keeps its
        // length.
        bytes = zeroPadded(std::move(bytes), offset + recordLength);
        bytes.replace(offset, put.bytes.size(), put.bytes);
    }
    return bytes;
}

Loaded ReadOwnedRecord(const Format& format, int number, const QString& player) {
    const QString path = playerFile(format, player);
    const int length = format.recordLength;
    if (!QFileInfo::exists(path)) {
        // The game has always opened a missing save as an empty one: zeros, and nobody's name.
        if (!DirExists(PlayerFolder(player)) || number < 1) return {};
        return {Owner::Differs, QByteArray(length, '\0')};
    }
    Source file;
    if (!file.open(path)) return {};
    const std::optional<QByteArray> record = file.record(number, length, format.read);
    if (!record) return {};
    const std::optional<QString> owner = file.owner(format.ownerRecord, length, format.read);
    // An owner record that cannot be read counts as Differs, not Unreadable.
    const bool matches = owner && SameOwner(*owner, player);
    return {matches ? Owner::Matches : Owner::Differs, *record};
}

void ShowCorruptedSave(const QString& title) {
    MsgBox(Translated("ovs::RecordFile", CorruptedSaveText), MsgIcon::Error,
           Translated("ovs::RecordFile", title));
}

} // namespace ovs::RecordFile
