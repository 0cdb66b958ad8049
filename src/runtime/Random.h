#pragma once

#include <memory>

namespace ovs {

// The game's dice, behind a seam so that tests can load them.
class Random {
public:
    virtual ~Random() = default;
    // A number in [0, 1).
    virtual double Rnd() = 0;

    static std::unique_ptr<Random> makeDefault();
};

double Rnd();
// A whole number from `low` to `high`, both included.
int RandomBetween(int low, int high);

} // namespace ovs
