#pragma once

#include "runtime/Program.h"

#include <memory>

namespace ovs {

// The game's real program end: the process ends at once. Installed by main.
std::unique_ptr<Program> MakeQtProgram();

} // namespace ovs
