#pragma once

#include "Generator.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

// Shared by the media art generators: the title font of the game's look.
namespace datagen {

// Registers a font file for this run of the generator. A font that will not load would quietly
// become another one in the art: the build stops instead, naming the file.
inline void RequireFont(const QString& path) {
    if (QFontDatabase::addApplicationFont(path) < 0)
        throw Failure("cannot load the font " + path.toStdString() + " (is its package installed?)");
}

// Jura from the system.
inline void LoadJura() {
    static const bool loaded = [] {
        RequireFont(QStringLiteral("/usr/share/fonts/opentype/jura/Jura-Bold.otf"));
        RequireFont(QStringLiteral("/usr/share/fonts/opentype/jura/Jura-Regular.otf"));
        return true;
    }();
    (void)loaded;
}

inline QFont JuraFont(int pixels, bool bold = true, qreal letterSpacing = 0) {
    LoadJura();
    QFont font(QStringLiteral("Jura"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (letterSpacing > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace datagen
