#pragma once

#include <QtGlobal>
#include <span>

namespace ovs {

namespace RecordFile {
class Reader;
class Writer;
} // namespace RecordFile

// One slot of goods, in the city's stores or aboard a jumper.
struct StockSlot {
    int ItemType = 0; // a GoodsType value; 0 marks an empty slot, other values are carried unchanged
    qint16 Amount = 0;
    qint16 Extra = 0; // carried with the slot, read by nothing
    bool operator==(const StockSlot&) const = default;
};

// The amount of the first slot, in order, holding that kind of good; 0 when none does.
qint16 SlotQuantity(std::span<const StockSlot> table, int goodsValue);

// A table of slots in a save record: every ItemType (16 bits), then every Amount, then every Extra.
void WriteSlots(RecordFile::Writer& writer, std::span<const StockSlot> table);
void ReadSlots(RecordFile::Reader& reader, std::span<StockSlot> table);

} // namespace ovs
