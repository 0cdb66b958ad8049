#pragma once

#include <QByteArray>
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

// One player save: its file in the player's folder, its record length, where its owner lives and
// the title of its corrupted-save message.
struct Format {
    QString fileName;
    int recordLength;
    int ownerRecord;
    QString loadErrorTitle;
};

// Writes the given records (number, bytes) and the owner record of `player` into the player's file,
// following the save convention: the folder is made when missing, and any failure gives false.
// Every other byte of the old file is kept (the file never gets shorter); a failed save leaves it
// untouched.
bool SaveOwned(const Format& format, const QString& player, std::vector<std::pair<int, QByteArray>> records);

enum class Owner { Matches, Differs, Unreadable };
struct Loaded {
    Owner owner = Owner::Unreadable;
    QByteArray record; // `recordLength` bytes, zeros past the end of the file
};

// Reads record `number` and checks the owner record against `player` (blanks at both ends of each
// ignored). A missing file is created empty when its folder exists, and reads as zeros with an
// empty owner. A damaged owner record (a length that does not fit, a name cut short) is an owner
// that differs. Unreadable when the file cannot be opened or read.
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
