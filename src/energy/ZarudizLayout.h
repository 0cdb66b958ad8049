#pragma once

#include <QRect>
#include <QSize>

// Where the controls sit on the energy panel (the power-plant hall), in pixels; the hall's picture
// is drawn around them.
namespace ovs::ZarudizLayout {

inline constexpr char Background[] = "Interface\\Panels\\Zarudiz.png";

inline constexpr QSize Panel{800, 600};
inline constexpr QRect Title{24, 14, 700, 44};
// The black box over the primary network's lamp, near the upper right corner.
inline constexpr QRect OffPic{745, 19, 31, 34};

// Five generator bays side by side: the indicator above, the gauge below.
inline constexpr int BayPitch = 96;
inline constexpr int FirstBayCentre = 80;
constexpr int BayCentre(int k) {
    return FirstBayCentre + k * BayPitch;
}
constexpr QRect Indicator(int k) {
    return {BayCentre(k) - 40, 84, 80, 80};
}
// The plant: gauge k stands at k x BayPitch inside it, left of its bay's centre to leave room for
// the activity scale drawn on its right.
inline constexpr QRect Plant{BayCentre(0) - 24, 196, 4 * BayPitch + 33, 175};
constexpr QRect Gauge(int k) {
    return {Plant.x() + k * BayPitch, Plant.y(), 33, 175};
}
constexpr QRect BayPlate(int k) {
    return {BayCentre(k) - 44, 72, 88, 336};
}

inline constexpr QRect Power{90, 452, 365, 35};
inline constexpr QRect PowerTitle{90, 428, 365, 20};

// The systems' frame on the right: its demand line and the three systems.
inline constexpr QRect SystemsFrame{530, 70, 254, 330};
inline constexpr QRect SystemsTitle{538, 76, 238, 22};
inline constexpr QRect DemandLabel{546, 104, 150, 22};
inline constexpr QRect LblEnerUse{700, 104, 68, 22};
constexpr QRect System(int i) {
    return {539, 140 + i * 86, 236, 70};
}

// The network display under the systems.
inline constexpr QRect Network{530, 412, 254, 172};

} // namespace ovs::ZarudizLayout
