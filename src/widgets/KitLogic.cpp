/*
 * Converts between a scrollbar value and the thumb's position, in twips; both directions round
 * half to even.
 */
#include "widgets/KitLogic.h"

#include "runtime/NumberFormat.h"

namespace ovs {

double ScrollbarGeometry::fraction(qint16 value, qint16 min, qint16 max) {
    if (max == min) return 0;
    return qBound(0.0, double(value - min) / double(max - min), 1.0);
}

int ScrollbarGeometry::thumbTop(double fraction) const {
    return trackTop() + int(RoundHalfEven(travel() * fraction));
}

qint16 ScrollbarGeometry::valueAt(int y, qint16 min, qint16 max) const {
    // With travel 300 and a range of 0 to 100, y = 345 gives top 285 (345 - 60, inside 135..435),
    // share 0.5 and value 50.
    const int top = qBound(trackTop(), y - Grip, trackTop() + travel());
    const double share = travel() > 0 ? double(top - trackTop()) / travel() : 0.0;
    return qint16(RoundHalfEven(min + share * (max - min)));
}

} // namespace ovs
