/*
 * Rnd reads the Random installed in the seam, Qt's global generator by default; RandomBetween
 * scales it to a whole range.
 */
#include "runtime/Random.h"

#include "runtime/Seam.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace ovs {

namespace {
class SystemRandom final : public Random {
public:
    double Rnd() override { return QRandomGenerator::global()->generateDouble(); }
};
} // namespace

std::unique_ptr<Random> Random::makeDefault() {
    return std::make_unique<SystemRandom>();
}

double Rnd() {
    return Seam<Random>::get().Rnd();
}

int RandomBetween(int low, int high) {
    // Low 1, high 6, Rnd 0.99: floor(5.94) is 5, giving 6; the clamp keeps any rounding inside the
    // range.
    const int value = low + static_cast<int>(std::floor(Rnd() * (static_cast<double>(high) - low + 1)));
    return std::clamp(value, low, high);
}

} // namespace ovs
