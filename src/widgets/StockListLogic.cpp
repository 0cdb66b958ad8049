/*
 * Maps stock icon types to titles and icons, and a scrollbar fraction to the top of the list's
 * content.
 */
#include "widgets/StockListLogic.h"

#include "runtime/NumberFormat.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace ovs::StockListLogic {

std::optional<QString> TypeTitle(int type) {
    static const char* const titles[] = {
        "Rerava Vodudi", "FN P90",      QT_TRANSLATE_NOOP("ovs::StockListLogic", "Soldat OBV"),
        "Drones",        "Dr. Quenz",   "Lt. Marr",
        "Sirva",         "Dr. Halvorn", "Lt. Castell",
        "Dr. Venko",     "Cl. Dovran"};
    if (type >= 0 && type <= 10) return QCoreApplication::translate("ovs::StockListLogic", titles[type]);
    if (type == 12) return QCoreApplication::translate("ovs::StockListLogic", "Pilote");
    return std::nullopt;
}

int TypeIcon(int type) {
    if (type == 11 || !IsIconType(type)) return NoIcon;
    // Type 12 takes type 2's icon, and types 0 to 10 and 13 to 18 keep their own number.
    return type == 12 ? 2 : type;
}

int ContentTop(double fraction, int contentHeight, int viewHeight) {
    const int range = qMax(0, contentHeight - viewHeight);
    // For content of 2100 twips in a view of 1500, the range is 600, so fraction 0.5 puts the top
    // at -300.
    return -int(RoundHalfEven(qBound(0.0, fraction, 1.0) * range));
}

} // namespace ovs::StockListLogic
