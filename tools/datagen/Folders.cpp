#include "Generator.h"

namespace {

// Config\ must exist for the game's first settings write to land.
bool makeFolders(const datagen::Context& context) {
    return context.game.mkpath(QStringLiteral("Config"));
}

const datagen::Registration registration("folders", makeFolders);

} // namespace
