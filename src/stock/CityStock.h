#pragma once

#include "runtime/PlayerSaves.h"
#include "stock/StockSlot.h"

#include <QString>
#include <array>

namespace ovs {

// The seven goods, values 1 to 7, with their names in each list that shows them.
namespace GoodsType {

enum Value : int {
    Zarudiz = 1,
    Nourriture = 2,
    ArmeP90 = 3,
    ExplosifC4 = 4,
    Eau = 5,
    Graina = 6,
    Reacteur = 7,
};

// A colour as the game stores them: &H00BBGGRR.
constexpr quint32 Rgb(int r, int g, int b) {
    return static_cast<quint32>(r) | static_cast<quint32>(g) << 8 | static_cast<quint32>(b) << 16;
}

struct Info {
    int value;
    QString cityName;   // the city stock list
    QString cargoName;  // a jumper's cargo list
    QString detailName; // the detail tile of the hangar
    int icon;           // icon type of a stock tile
    quint32 colorBox;   // colour of the tile's square
    QString description;
};

// The good of that value, or nothing for any other value.
const Info* Find(int value);
const std::array<Info, 7>& All();

} // namespace GoodsType

// The city's stores.
struct CityStockRecord {
    std::array<StockSlot, 8> Goods{};    // what every list and query reads
    std::array<StockSlot, 15> Reserve{}; // saved and loaded with the record, read by nothing
    bool operator==(const CityStockRecord&) const = default;
};

// The stores of the current player's city: loaded at launch, saved at quit.
extern CityStockRecord CityStock;

CityStockRecord DefaultCityStock();

// The player's City.ovssp as the stores would be saved, for the player's saves to write.
PlayerSaves::File CityStockSave(const CityStockRecord& stock);

// Writes Save\<player>\City.ovssp (its folder made when missing), keeping anything after the two
// records. False on any failure, with no message and the old file untouched.
bool SaveCityStock(const CityStockRecord& stock, const QString& player);

// The player's stores; the defaults, with the corrupted-save message, when the file belongs to
// someone else or is damaged; the defaults silently when it cannot be read.
CityStockRecord LoadCityStock(const QString& player);

// The amount of that good in the first `CityStock` slot holding it; 0 when none does.
qint16 CityQuantity(int goodsValue);

} // namespace ovs
