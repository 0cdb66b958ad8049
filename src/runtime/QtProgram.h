#pragma once

#include "runtime/Program.h"

#include <memory>

namespace ovs {

// The game's real program end: every window hidden, then the event loop left. Installed by main.
std::unique_ptr<Program> MakeQtProgram();

} // namespace ovs
