#include "ArtKit.h"
#include "Generator.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Free fonts of the system stand in for the screens' fonts; the game carries its own copies.
const char* const Fonts[] = {
    "/usr/share/fonts/opentype/jura/Jura-Regular.otf",
    "/usr/share/fonts/opentype/jura/Jura-Bold.otf",
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf",
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
};

// Each font must load as the game will load it, or the screens would show some other font.
bool copyFonts(const datagen::Context& context) {
    for (const char* source : Fonts) {
        const QString from = QString::fromLatin1(source);
        datagen::RequireFont(from);
        const QString to = context.output(QStringLiteral("Fonts/") + QFileInfo(from).fileName());
        QFile::remove(to);
        if (!QFile::copy(from, to)) throw datagen::Failure("cannot copy the font " + from.toStdString());
    }
    return true;
}

const datagen::Registration registration("fonts", copyFonts);

} // namespace
