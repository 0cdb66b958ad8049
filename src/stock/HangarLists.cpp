/*
 * Turns stock slots into list rows for the hangar and city stock lists and reads their numeric
 * tags back. One builder serves both lists: city rows drop empty slots and use the city names,
 * cargo rows keep them and use the cargo names. Each row's tag is the good's value as text, which
 * TagNumber parses back.
 */
#include "stock/HangarLists.h"

#include "runtime/NumberFormat.h"
#include "runtime/Translation.h"

#include <QCoreApplication>

namespace ovs::HangarLists {

namespace {

enum class Names { City, Cargo };

// Slots whose type is not a good from 1 to 7 are always skipped, whatever keepEmpty says.
std::vector<GoodsItem> items(std::span<const StockSlot> table, Names names, bool keepEmpty) {
    std::vector<GoodsItem> listed;
    for (const StockSlot& slot : table) {
        const GoodsType::Info* good = GoodsType::Find(slot.ItemType);
        if (!good || (!keepEmpty && slot.Amount == 0)) continue;
        listed.push_back(
            {good->icon, SignedNumber(slot.Amount), good->colorBox,
             Translated("ovs::GoodsType", names == Names::City ? good->cityName : good->cargoName),
             QString::number(good->value)});
    }
    return listed;
}

} // namespace

std::vector<GoodsItem> CityItems(const CityStockRecord& stock) {
    return items(stock.Goods, Names::City, false);
}

std::vector<GoodsItem> CargoItems(const JumperRecord& jumper) {
    return items(jumper.Cargo, Names::Cargo, true);
}

// Reads a leading number the way a lenient parse would: "  12.5kg" gives 12.5, "-3" gives -3,
// "abc" gives 0. At least one digit is needed, so "." or "-" alone gives 0.
double TagNumber(const QString& tag) {
    int at = 0;
    while (at < tag.size() && tag[at].isSpace())
        ++at;
    int end = at;
    if (end < tag.size() && (tag[end] == QLatin1Char('-') || tag[end] == QLatin1Char('+'))) ++end;
    const int digitsFrom = end;
    while (end < tag.size() && tag[end].isDigit())
        ++end;
    if (end < tag.size() && tag[end] == QLatin1Char('.')) {
        ++end;
        while (end < tag.size() && tag[end].isDigit())
            ++end;
    }
    bool ok = false;
    const double value = tag.mid(at, end - at).toDouble(&ok);
    return ok && end > digitsFrom ? value : 0.0;
}

QString PlainNumber(double value) {
    // Fifteen significant digits keep small values plain: 12.5 gives "12.5", while 1e20 gives
    // "1e+20".
    return QString::number(value, 'g', 15);
}

QString JumperDescription() {
    return QCoreApplication::translate(
        "ovs::HangarLists",
        "Le Jumper est le vaisseau velmorien par exelence. Concu aussi bien pour le combat que pour le "
        "transport, "
        "ainsi que pour le voyage planetaire ou spacial, il est de plus capable de franchire la Orbalune en "
        "rétractant ces nacelles moteur comme de ce rendre furtif avec son bouclier occultant. Pour cella il "
        "est "
        "parafait pour tout type de missions.");
}

} // namespace ovs::HangarLists
