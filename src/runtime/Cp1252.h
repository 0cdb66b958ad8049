#pragma once

#include <QByteArray>
#include <QString>

namespace ovs::Cp1252 {

// Game files hold single-byte Windows-1252 text.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);
// Characters that Windows-1252 cannot hold become '?'.
QByteArray encode(const QString& text);

} // namespace ovs::Cp1252
