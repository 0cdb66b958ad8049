// What a test that forgot to script a dialog or the end of the program sees: a failure naming it,
// at once, instead of a window nobody closes.
#include "runtime/Dialogs.h"
#include "runtime/Program.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(StrictSeams, UnscriptedDialogsAndProgramEndFailTheTestWithWhatTheyWouldShow) {
    EXPECT_NONFATAL_FAILURE(
        MsgBox(QStringLiteral("Chargement Echoué"), MsgIcon::Error, QStringLiteral("Error : Module Load")),
        "\"Error : Module Load\": Chargement Echoué");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(MsgBox(QStringLiteral("Supprimer ?"), MsgIcon::Warning, {}, MsgButtons::OkCancel),
                  MsgResult::Cancel),
        "Supprimer ?");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_FALSE(InputBox(QStringLiteral("Indiquer le nom du joueur :"), QStringLiteral("Nouveau joueur"),
                              QStringLiteral("Ovs Player"))),
        "Indiquer le nom du joueur :");
    // The end still unwinds, so that nothing it interrupted carries on.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(EndProgram(), ProgramEnded), "Unscripted end of the program");
    ResetProgramEnding();
}

} // namespace
} // namespace ovs
