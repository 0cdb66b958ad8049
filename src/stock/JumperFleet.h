#pragma once

#include "runtime/PlayerSaves.h"
#include "stock/StockSlot.h"

#include <QString>
#include <array>

namespace ovs {

// One jumper of the hangar.
struct JumperRecord {
    std::array<StockSlot, 8> Cargo{}; // what the cargo list and JumperQuantity read
    std::array<StockSlot, 8> Hold{};  // saved and loaded with the record, read by nothing
    qint32 Value32 = 0;
    QString Text1 = Text10({});
    qint16 Value16 = 0;
    QString Text2 = Text10({});
    QString Text3 = Text10({});
    QString Text4 = Text10({});

    // A text field's value: left-aligned, padded with blanks or cut to 10 characters.
    static QString Text10(const QString& value);
    bool operator==(const JumperRecord&) const = default;
};

// The six jumpers of the current player, numbered 1 to 6: loaded at launch, saved at quit.
class JumperFleetTable {
public:
    static constexpr int First = 1;
    static constexpr int Last = 6;
    static bool Has(int n) { return n >= First && n <= Last; }

    // Jumper n; throws std::out_of_range for a number outside 1 to 6.
    JumperRecord& operator()(int n);
    const JumperRecord& operator()(int n) const;

private:
    std::array<JumperRecord, Last> jumpers_{};
};

extern JumperFleetTable JumperFleet;

JumperRecord DefaultJumper();

// Writes record n (1 to 6) and the owner record of Save\<player>\Jumper.ovssp (its folder made when
// missing), keeping the other records. False on any failure, with no message and the old file
// untouched.
bool SaveJumper(const JumperRecord& jumper, int n, const QString& player);

// The player's Jumper.ovssp as the six jumpers would be saved, for the player's saves to write.
PlayerSaves::File JumperFleetSave(const JumperFleetTable& fleet);

// Writes the six jumpers and the owner record of Save\<player>\Jumper.ovssp in one replacement of the
// file (its folder made when missing), so that a save cut short never mixes old and new jumpers.
// False on any failure, with no message and the old file untouched.
bool SaveJumperFleet(const JumperFleetTable& fleet, const QString& player);

// Jumper n of the player; the defaults, with the corrupted-save message, when the file belongs to
// someone else or is damaged; the defaults silently when it cannot be read or n is not 1 to 6.
JumperRecord LoadJumper(int n, const QString& player);

// The amount of that good in the first cargo slot of JumperFleet(n) holding it; 0 when none does or
// there is no jumper n.
qint16 JumperQuantity(int goodsValue, int n);

} // namespace ovs
