#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>

// Shared by the media art generators: the title font of the game's look.
namespace datagen {

// Jura from the system, registered for this run of the generator.
inline void LoadJura() {
    static const bool loaded = [] {
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/opentype/jura/Jura-Bold.otf"));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/opentype/jura/Jura-Regular.otf"));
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
