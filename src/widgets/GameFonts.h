#pragma once

#include <QFont>
#include <QString>

namespace ovs {

// Loads the fonts shipped in the game folder's Fonts\ and maps the font names the screens ask for
// ("Neuropol X Free", "DS-Digital", "Courier New", ...) onto them.
void LoadGameFonts();

// A font of the screens, by the name they use, in points.
QFont GameFont(const QString& family, double points, bool bold = false);

} // namespace ovs
