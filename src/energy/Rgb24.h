#pragma once

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace ovs {

// A 24-bit colour of the energy displays, each component held to 0..255.
struct Rgb24 {
    int r = 0;
    int g = 0;
    int b = 0;

    static constexpr Rgb24 of(int red, int green, int blue) {
        return {qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255)};
    }
    friend constexpr bool operator==(const Rgb24&, const Rgb24&) = default;
};

// Nearest integer, halves to even, held within the range of an int (not a number gives 0): the
// runaway generators grow without bound and must never overflow.
inline int RoundClamped(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(qBound(low, value, high)));
}

} // namespace ovs
