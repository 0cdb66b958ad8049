#pragma once

#include <QCoreApplication>
#include <QString>

namespace ovs {

// The last part of the program's version, shown on the loading screen and in the banner.
inline constexpr int Revision = 354;

// "ORBALUNE VELMORIS SIMULATION : BETA TEST n°354": the first line of every game's log.
inline QString BannerText() {
    return QCoreApplication::translate("ovs::Version", "ORBALUNE VELMORIS SIMULATION : BETA TEST n°%1")
        .arg(Revision);
}

} // namespace ovs
