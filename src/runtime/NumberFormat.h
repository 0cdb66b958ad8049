#pragma once

#include <QString>

namespace ovs {

// Signed-number form: one blank before a number that is 0 or more, a minus sign before a negative.
QString SignedNumber(qint64 value);
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
qint64 RoundHalfEven(double value);
// At least two digits ("07", "42", "123").
QString TwoDigits(qint64 value);
// Hours, minutes and seconds of `totalSeconds`, two digits each, joined by `separator`.
QString TimeText(qint64 totalSeconds, const QString& separator = QStringLiteral(":"));

} // namespace ovs
