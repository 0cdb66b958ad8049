#pragma once

namespace ovs {

// Gives the message boxes and prompts the game's look (dark steel, cyan text).
void ApplyGameStyle();

} // namespace ovs
