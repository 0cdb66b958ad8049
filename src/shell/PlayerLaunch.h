#pragma once

#include <QString>

class QWidget;

namespace ovs {

// Launches the game for `player` (the selected line's text) from the roster screen `roster`.
// False when the player's saves could not be loaded; the roster screen then stays.
bool LaunchPlayer(const QString& player, QWidget* roster);

} // namespace ovs
