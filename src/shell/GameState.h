#pragma once

#include <QString>

namespace ovs {

// The chosen player's name, exactly as the roster list shows it; also the name of the save folder.
extern QString CurrentPlayer;

} // namespace ovs
