/*
 * Keeps the hangar's six jumpers in memory and moves them to and from the player's Jumper.ovssp,
 * one 142-byte record per jumper. jumperBytes and readJumper mirror each other field for field, so
 * a field added or moved must change both, and the record length with them. Saves hand the file's
 * name, record length and owner record number to PlayerSaves. Loads go through
 * RecordFile::LoadOwned, which falls back to DefaultJumper.
 */
#include "stock/JumperFleet.h"

#include "runtime/PlayerSaves.h"
#include "runtime/RecordFile.h"

#include <stdexcept>

namespace ovs {

JumperFleetTable JumperFleet;

namespace {

// Every text field takes 10 bytes. The record adds up as 2 × 48 for the two slot tables, then 4 +
// 10 + 2 + 3 × 10, which gives the 142 of JumperFile.
constexpr int TextLength = 10;
// Records 7 and 8 stay unused: the owner has always been kept in record 9.
const RecordFile::Format JumperFile{
    QStringLiteral("Jumper.ovssp"), 142, 9, RecordFile::ReadMode::Lenient,
    QStringLiteral(QT_TRANSLATE_NOOP("ovs::RecordFile", "Erreur Load Jumpers"))};

QByteArray jumperBytes(const JumperRecord& jumper) {
    RecordFile::Writer writer;
    WriteSlots(writer, jumper.Cargo);
    WriteSlots(writer, jumper.Hold);
    writer.int32(jumper.Value32);
    writer.fixedText(jumper.Text1, TextLength);
    writer.int16(jumper.Value16);
    writer.fixedText(jumper.Text2, TextLength);
    writer.fixedText(jumper.Text3, TextLength);
    writer.fixedText(jumper.Text4, TextLength);
    return writer.bytes();
}

JumperRecord readJumper(RecordFile::Reader& reader) {
    JumperRecord jumper;
    ReadSlots(reader, jumper.Cargo);
    ReadSlots(reader, jumper.Hold);
    jumper.Value32 = reader.int32();
    jumper.Text1 = reader.fixedText(TextLength);
    jumper.Value16 = reader.int16();
    jumper.Text2 = reader.fixedText(TextLength);
    jumper.Text3 = reader.fixedText(TextLength);
    jumper.Text4 = reader.fixedText(TextLength);
    return jumper;
}

PlayerSaves::File jumperSave(std::vector<RecordFile::Put> records) {
    return {JumperFile.fileName, JumperFile.recordLength, JumperFile.ownerRecord, std::move(records)};
}

} // namespace

QString JumperRecord::Text10(const QString& value) {
    return value.left(TextLength).leftJustified(TextLength);
}

JumperRecord& JumperFleetTable::operator()(int n) {
    if (!Has(n)) throw std::out_of_range("no such jumper");
    return jumpers_[static_cast<std::size_t>(n - First)];
}

// Reuses the non-const overload, so both versions share one range check and throw alike.
const JumperRecord& JumperFleetTable::operator()(int n) const {
    return const_cast<JumperFleetTable&>(*this)(n);
}

JumperRecord DefaultJumper() {
    JumperRecord jumper;
    // The second cargo slot starts with ItemType 3, Amount 4 and Extra 2; every other slot starts
    // empty.
    jumper.Cargo[1] = {3, 4, 2};
    jumper.Text1 = JumperRecord::Text10(QStringLiteral("CITY"));
    jumper.Value16 = 100;
    return jumper;
}

bool SaveJumper(const JumperRecord& jumper, int n, const QString& player) {
    // Any other number would land on another jumper's or the owner's record.
    if (!JumperFleetTable::Has(n)) return false;
    return PlayerSaves::Write(player, {jumperSave({{n, jumperBytes(jumper)}})});
}

// Builds records 1 to 6 together so that the player's saves can write the whole fleet in one file.
PlayerSaves::File JumperFleetSave(const JumperFleetTable& fleet) {
    std::vector<RecordFile::Put> records;
    for (int n = JumperFleetTable::First; n <= JumperFleetTable::Last; ++n)
        records.push_back({n, jumperBytes(fleet(n))});
    return jumperSave(std::move(records));
}

bool SaveJumperFleet(const JumperFleetTable& fleet, const QString& player) {
    return PlayerSaves::Write(player, {JumperFleetSave(fleet)});
}

JumperRecord LoadJumper(int n, const QString& player) {
    // Checking n first stops a number outside 1 to 6 from reading some other record; such a call
    // gets the defaults with no message.
    if (!JumperFleetTable::Has(n)) return DefaultJumper();
    return RecordFile::LoadOwned<JumperRecord>(JumperFile, n, player, readJumper, DefaultJumper);
}

qint16 JumperQuantity(int goodsValue, int n) {
    // Reads the in-memory JumperFleet, not the file, so it reflects whatever was loaded or changed
    // since launch.
    if (!JumperFleetTable::Has(n)) return 0;
    return SlotQuantity(JumperFleet(n).Cargo, goodsValue);
}

} // namespace ovs
