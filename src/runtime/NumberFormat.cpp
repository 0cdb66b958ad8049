/*
 * Text forms and rounding for numbers the game shows.
 */
#include "runtime/NumberFormat.h"

#include <cmath>

namespace ovs {

QString SignedNumber(qint64 value) {
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

qint64 RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode; the default, round to nearest, sends halves to
    // the even neighbour.
    return static_cast<qint64>(std::nearbyint(value));
}

QString TwoDigits(qint64 value) {
    if (value < 0) return QLatin1Char('-') + TwoDigits(-value);
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString TimeText(qint64 totalSeconds, const QString& separator) {
    const qint64 hours = totalSeconds / 3600;
    // Example: 3725 seconds gives 1 hour, 2 minutes, 5 seconds, "01:02:05"; hours are not wrapped
    // at 24.
    const qint64 minutes = (totalSeconds / 60) % 60;
    const qint64 seconds = totalSeconds % 60;
    return TwoDigits(hours) + separator + TwoDigits(minutes) + separator + TwoDigits(seconds);
}

} // namespace ovs
