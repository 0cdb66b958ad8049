/*
 * Looks up a slot's amount by good, and writes or reads slot tables in a save record as three
 * columns of 16-bit numbers. WriteSlots and ReadSlots must keep the same order.
 */
#include "stock/StockSlot.h"

#include "runtime/RecordFile.h"

namespace ovs {

qint16 SlotQuantity(std::span<const StockSlot> table, int goodsValue) {
    for (const StockSlot& slot : table)
        if (slot.ItemType == goodsValue) return slot.Amount;
    return 0;
}

// An 8-slot table takes 48 bytes. Only the low 16 bits of an ItemType are written, and it is read
// back sign-extended.
void WriteSlots(RecordFile::Writer& writer, std::span<const StockSlot> table) {
    for (const StockSlot& slot : table)
        writer.int16(slot.ItemType);
    for (const StockSlot& slot : table)
        writer.int16(slot.Amount);
    for (const StockSlot& slot : table)
        writer.int16(slot.Extra);
}

void ReadSlots(RecordFile::Reader& reader, std::span<StockSlot> table) {
    for (StockSlot& slot : table)
        slot.ItemType = reader.int16();
    for (StockSlot& slot : table)
        slot.Amount = reader.int16();
    for (StockSlot& slot : table)
        slot.Extra = reader.int16();
}

} // namespace ovs
