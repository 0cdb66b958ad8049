#pragma once

#include <QString>

namespace ovs {

// Covers the start of Qt's display (the construction of the application): what Qt says meanwhile
// about the modules it tries is held back, and should it stop the program (no module could reach a
// display), the game prints `failure` on stderr and ends with status 1 instead. Once the guard is
// gone, messages go their usual way again.
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(const QString& failure);
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

} // namespace ovs
