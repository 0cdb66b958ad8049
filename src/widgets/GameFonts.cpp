/*
 * Registers every .ttf and .otf file in the game's Fonts folder with Qt. It then maps each family
 * name the screens ask for onto a shipped family, so screens keep using their own names through
 * GameFont.
 */
#include "widgets/GameFonts.h"

#include "runtime/Paths.h"

#include <QDir>
#include <QFontDatabase>

namespace ovs {

void LoadGameFonts() {
    const QDir fonts(GamePath(QStringLiteral("Fonts")));
    for (const QString& file :
         fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));

    const struct {
        const char* asked;
        const char* shipped;
    } substitutes[] = {
        {"Neuropol X Free", "Jura"},
        {"DS-Digital", "DSEG7 Classic"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"MS Serif", "Liberation Serif"},
        {"Batang", "Liberation Serif"},
    };
    // A substitute is only used when no font carries the asked name, so an installed original
    // still wins.
    for (const auto& [asked, shipped] : substitutes)
        QFont::insertSubstitution(QString::fromLatin1(asked), QString::fromLatin1(shipped));
}

QFont GameFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace ovs
