// The loading's choice of gate view with the real OpenGL device (under xvfb-run).
#include "engine/BromEngineGL.h"
#include "engine/BromSurface.h"
#include "engine/GateD2D.h"
#include "engine/TgaFile.h"
#include "gate/GateRoom.h"
#include "gate/GateSoftwareView.h"
#include "runtime/Module_Ini.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "shell/frmDemo.h"
#include "shell/frmSplash.h"
#include "support/EndingProgram.h"
#include "support/GameFolder.h"
#include "widgets/PictureBox.h"

namespace ovs::test {
namespace {

// The trailing slash lets file names be appended directly.
const QString Textures = QStringLiteral(OVS_GAME_DIR "/OrbaLune/");

// Pixels of the ring's own texture (the view's 281 x 277 part) that `shown` differs from by more
// than a rounding step.
int offRing(const QImage& shown) {
    // The texture is read again on every call; only the top 277 rows and the first GateD2D::Size
    // columns are compared, with a channel difference of up to 2 allowed, so (100,120,90) against
    // (102,121,90) counts as equal and (103,120,90) as off.
    const QImage ring = ReadTga(Textures + QStringLiteral("Orbalune.tga"));
    int off = 0;
    for (int y = 0; y < 277; ++y)
        for (int x = 0; x < GateD2D::Size; ++x) {
            const QRgb p = shown.pixel(x, y), q = ring.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 2)
                ++off;
        }
    return off;
}

class LoadingGl : public ::testing::Test {
protected:
    void SetUp() override {
        // The texture folder is linked into the game folder rather than copied.
        ASSERT_TRUE(QFile::link(Textures, folder.path(QStringLiteral("OrbaLune"))));
        folder.makeDir("Config");
        // The setting is written before any form loads the configuration.
        IniSetString("GENERAL", "WaitLoad", "0", folder.path("Config/OVS.ovss"));
    }
    // A null image means the view has no BromSurface child, which the tests read as no OpenGL
    // drawing.
    static QImage shown(GateD2D& view) {
        BromSurface* surface = view.findChild<BromSurface*>();
        return surface ? surface->Frame().convertToFormat(QImage::Format_RGB32) : QImage();
    }

    GameFolder folder;
    RecordingDialogs dialogs;
    FakeDisplay display;
    OpenGLBromEngine engine;
    // Declared after engine, so the seam's scope ends before the engine it points to is destroyed.
    Seam<BromGraphics>::Scoped useEngine{engine};
};

TEST_F(LoadingGl, TheOpenGLViewFlashesTheLitGateOnceThenShowsTheBareRing) {
    QImage flash;
    frmSplash splash;
    // The splash hands over the main screen here, before the gate view is chosen, so the wrapped
    // UseGateView captures the frame right after the accelerated view is set up.
    splash.OnMainScreenLoaded = [&](frmDemo& demo) {
        demo.Hooks.UseGateView = [&demo, &flash](bool twice) {
            demo.Gate->UseAcceleratedView(twice);
            flash = shown(*demo.Gate->GateD2D);
        };
    };
    splash.Form_Load();
    const std::unique_ptr<frmDemo> demo = splash.takeMainScreen();
    ASSERT_TRUE(demo);
    EXPECT_TRUE(dialogs.messages.empty());
    GateD2D& view = *demo->Gate->GateD2D;
    EXPECT_FALSE(demo->Gate->GateView->Enabled());
    ASSERT_FALSE(flash.isNull()) << "the view drew with OpenGL";
    // More than 5000 differing pixels means the lit gate covered most of the ring.
    EXPECT_GT(offRing(flash), 5000) << "every chevron and glyph lit over the ring";

    demo->PicGate->show();
    // With pacing at 0, the direct Rendering_Timer call draws the frame compared next.
    view.setFramePacing(0);
    view.Rendering_Timer();
    const QImage after = shown(view);
    EXPECT_EQ(offRing(after), 0) << "then all out";
}

TEST_F(LoadingGl, LogicielDrawsTheGateInSoftwareWithoutStartingOpenGL) {
    // Written before Form_Load, so the loading reads it and picks the software view.
    IniSetString("GATE", "RENDULOGICEL", "1", folder.path("Config/OVS.ovss"));
    frmSplash splash;
    splash.Form_Load();
    const std::unique_ptr<frmDemo> demo = splash.takeMainScreen();
    ASSERT_TRUE(demo);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Vous avez décidez de lancer la Orbalune en rendu "
                                                       "logiciel ou le directX n'as pu s'initialisé !"));
    GateD2D& view = *demo->Gate->GateD2D;
    demo->PicGate->show();
    EXPECT_TRUE(demo->Gate->GateView->Enabled());
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(demo->findChild<BromSurface*>(), nullptr) << "no OpenGL device made";
    // The frame count is taken with the view hidden, and it must not change over the next second.
    const int drawn = view.FramesDrawn();
    Pause(1000);
    EXPECT_EQ(view.FramesDrawn(), drawn) << "the hidden view draws nothing";
}

} // namespace
} // namespace ovs::test
