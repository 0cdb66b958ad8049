#pragma once

#include "runtime/Dialogs.h"

#include <memory>

namespace ovs {

// The game's real message boxes and prompt (Qt Widgets), installed by main.
std::unique_ptr<Dialogs> MakeQtDialogs();

} // namespace ovs
