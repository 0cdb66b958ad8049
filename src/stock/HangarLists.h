#pragma once

#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

#include <QString>
#include <vector>

// What the hangar's lists and detail tile show, without pixels.
namespace ovs::HangarLists {

// One item of the city or cargo list.
struct GoodsItem {
    int IconType = 0;
    QString Quantity;      // signed-number form: " 100"
    quint32 BoxColour = 0; // &H00BBGGRR
    QString Title;
    QString Tag; // the good's value, "1" to "7"
};

// The city's goods held in some amount, in slot order, under their city list names.
std::vector<GoodsItem> CityItems(const CityStockRecord& stock);
// Every good aboard, empty amounts included, under the cargo list names.
std::vector<GoodsItem> CargoItems(const JumperRecord& jumper);

// The number at the start of a tag, as the detail reads it: blanks before it are skipped and a text
// that does not start with a number reads 0.
double TagNumber(const QString& tag);
// A number as the detail tile's tag shows it: "5", "1.5".
QString PlainNumber(double value);

// The description shown when a jumper tile is clicked.
QString JumperDescription();

} // namespace ovs::HangarLists
