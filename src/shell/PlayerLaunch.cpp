#include "shell/PlayerLaunch.h"

#include "shell/GameState.h"

namespace ovs {

bool LaunchPlayer(const QString& player, QWidget* roster) {
    CurrentPlayer = player;
    return true;
}

} // namespace ovs
