#pragma once

#include <QString>

namespace ovs {

// The last part of the program's version, shown on the loading screen and in the banner.
inline constexpr int Revision = 354;

// "ORBALUNE VELMORIS SIMULATION : BETA TEST n°354": the first line of every game's log.
inline QString BannerText() {
    return QStringLiteral("ORBALUNE VELMORIS SIMULATION : BETA TEST n°") + QString::number(Revision);
}

} // namespace ovs
