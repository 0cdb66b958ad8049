#pragma once

namespace ovs {

// What the power logic reads from the power plant: the available energy and each generator's
// activity, which it may also set.
class PowerSource {
public:
    virtual ~PowerSource() = default;
    virtual int EnergieTT() = 0;
    virtual int PowerGene(int k) = 0;
    virtual void setPowerGene(int k, int value) = 0;
};

} // namespace ovs
