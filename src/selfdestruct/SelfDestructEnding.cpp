/*
 * Hides the main screen, plays the ending video for at most its time limit, then ends the program.
 */
#include "selfdestruct/SelfDestructEnding.h"

#include "media/Mod_Video.h"
#include "runtime/Paths.h"
#include "runtime/Program.h"

#include <QWidget>

namespace ovs {

void SelfDestructEnding::FIN_AVEC_AUTODESTRUCTION(QWidget* mainScreen) {
    // Any later request returns here, so the video plays only once.
    if (started_) return;
    started_ = true;
    if (mainScreen) mainScreen->hide();
    PlayVideo(ProgramFolder() + QStringLiteral("\\Movies\\auto.avi"), VideoLimitMs);
    EndProgram();
}

} // namespace ovs
