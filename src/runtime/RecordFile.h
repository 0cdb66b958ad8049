#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace ovs::RecordFile {

// The player saves are files of fixed-length records numbered from 1, little-endian, the owner's
// name kept in a record of its own as a 16-bit length and its single-byte characters.

// Builds one record's bytes, field after field.
class Writer {
public:
    void int16(int value);
    void int32(qint32 value);
    // Left-aligned, padded with blanks or cut to `length` single-byte characters.
    void fixedText(const QString& text, int length);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Reads one record's bytes field after field; past the end of the bytes everything reads as zeros.
class Reader {
public:
    explicit Reader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    qint16 int16();
    qint32 int32();
    QString fixedText(int length);

private:
    QByteArray take(int length);
    QByteArray bytes_;
    qsizetype at_ = 0;
};

// How a read treats a file that ends before the bytes asked for.
enum class ReadMode {
    Strict,  // the bytes are missing: a file cut short is a damaged one
    Lenient, // what the file lacks reads as zeros, like a record never written
};

// A record file opened for reading only: reading never creates nor changes it.
class Source {
public:
    // False when the file is missing, is a folder, or cannot be opened.
    bool open(const QString& path);
    qint64 size() const { return file_.size(); }
    // `count` bytes at `offset`; nothing on a read error, or in Strict mode when the file ends first.
    std::optional<QByteArray> bytes(qint64 offset, qint64 count, ReadMode mode);
    // Record `number` (from 1) of `length` bytes.
    std::optional<QByteArray> record(int number, int length, ReadMode mode);
    // The owner's name at the start of record `number`: a 16-bit length, then one byte per
    // character. The length is read as `mode` says; the name itself must be whole: nothing when it
    // would run past its record or past the end of the file.
    std::optional<QString> owner(int number, int recordLength, ReadMode mode);

private:
    QFile file_;
};

// Owner names compare without the blanks at their ends, as the game always did.
bool SameOwner(const QString& stored, const QString& player);

// Bytes put at the start of record `record` (from 1); the rest of the record keeps what the file held.
struct Put {
    int record;
    QByteArray bytes;
};

// The owner's record bytes for `player`: its length on 16 bits, then its characters. Nothing when
// the name does not fit in a record of that length.
std::optional<QByteArray> OwnerBytes(const QString& player, int recordLength);

// The file's old content with `puts` written over it: bytes not put keep their value, a record the
// file did not reach yet starts as zeros, and the file never gets shorter. An old file larger than
// `maxBytes` is no save (nothing the game writes is that large): the records replace it whole, as
// they would a missing file. Nothing when a put does not fit its record or the old file cannot be
// read whole.
std::optional<QByteArray> MergedRecords(const QString& path, int recordLength, const std::vector<Put>& puts,
                                        qint64 maxBytes);

// One player save: its file in the player's folder, its record length, where its owner lives, how
// short files read, and the title of its corrupted-save message.
struct Format {
    QString fileName;
    int recordLength;
    int ownerRecord;
    ReadMode read;
    QString loadErrorTitle;
};

enum class Owner { Matches, Differs, Unreadable };
struct Loaded {
    Owner owner = Owner::Unreadable;
    QByteArray record; // `recordLength` bytes
};

// Reads record `number` and checks the owner record against `player`. A missing file in an existing
// player folder reads as zeros with an empty owner (it is not created). A damaged owner record is an
// owner that differs. Unreadable when the player folder is missing, or the file cannot be opened or
// read, or does not hold the record in Strict mode.
Loaded ReadOwnedRecord(const Format& format, int number, const QString& player);

// The text shown when a save belongs to someone else or is damaged.
extern const QString CorruptedSaveText;

// Error box with that text under `title`.
void ShowCorruptedSave(const QString& title);

// Loads record `number` for `player`: parsed when the owner matches, the defaults otherwise, with the
// corrupted-save message when the owner differs.
template <class Record, class Parse, class Defaults>
Record LoadOwned(const Format& format, int number, const QString& player, Parse parse, Defaults defaults) {
    const Loaded loaded = ReadOwnedRecord(format, number, player);
    switch (loaded.owner) {
    case Owner::Matches: {
        Reader reader(loaded.record);
        return parse(reader);
    }
    case Owner::Differs:
        ShowCorruptedSave(format.loadErrorTitle);
        return defaults();
    case Owner::Unreadable:
        break;
    }
    return defaults();
}

} // namespace ovs::RecordFile
