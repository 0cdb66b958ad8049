#pragma once

#include "research/Mod_Amelio.h"

#include <QString>

namespace ovs {

// What the research panel's description shows for an entry: its description, then either
// "Recherche Terminé !" or the research time in whole minutes (what is left of a running one).
QString AmelioDescriptionText(const AmelioRecord& entry);

// The clock's text while no running research is selected.
inline constexpr char AmelioClockIdle[] = "--:--:--";

} // namespace ovs
