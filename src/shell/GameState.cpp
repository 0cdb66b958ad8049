#include "shell/GameState.h"

namespace ovs {

QString CurrentPlayer;

} // namespace ovs
