// The gate room with its OpenGL view, caught at moments of a dial. To look at it:
// OVS_SHOWCASE=shot xvfb-run -a test_engine_gl --gtest_filter=GateRoomShowcase*
// writes shot-room-spin.png, shot-room-locked.png, shot-room-open.png and shot-room-closing.png.
#include "engine/BromEngineGL.h"
#include "engine/BromSurface.h"
#include "engine/GateD2D.h"
#include "gate/DialFixture.h"
#include "gate/GatePanelLayout.h"
#include "gate/GateRoom.h"
#include "gate/GlyphPad.h"
#include "runtime/Paths.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "widgets/GameFonts.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(GateRoomShowcase, TheOpenGLViewShowsTheDialInTheGateRoom) {
    test::GameFolder folder;
    // Links the four game folders the room reads, makes an empty Planet folder and writes the home
    // planet into it.
    for (const char* part : {"OrbaLune", "Interface", "ModVelmoris", "Fonts"})
        ASSERT_TRUE(
            QFile::link(QStringLiteral(OVS_GAME_DIR "/") + part, folder.path(QString::fromLatin1(part))));
    folder.makeDir(QStringLiteral("Planet"));
    test::WritePlanet(test::HomeAddress, QStringLiteral("Varirav"));
    LoadGameFonts();
    OpenGLBromEngine engine;
    Seam<BromGraphics>::Scoped useEngine(engine);

    PictureBox PicGate;
    PicGate.resize(800, 600);
    GateRoomHooks hooks;
    hooks.shieldResearched = [] { return true; };
    GateRoom room(&PicGate, hooks);
    room.PrepareAddressBook();
    PicGate.show();
    ASSERT_TRUE(room.StartAcceleratedView());
    room.UseAcceleratedView(false);
    // A pacing of 0 lets each snap draw at once.
    room.GateD2D->setFramePacing(0);

    const QByteArray out = qgetenv("OVS_SHOWCASE");
    BromSurface* surface = room.GateD2D->findChild<BromSurface*>();
    ASSERT_NE(surface, nullptr);
    // Draws a frame, grabs the whole panel, and saves it when OVS_SHOWCASE is set. It then checks
    // that the GateView rectangle of the panel matches the top-left part of the surface's frame.
    const auto snap = [&](const char* moment) {
        room.GateD2D->Rendering_Timer();
        const QImage panel = PicGate.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!out.isEmpty()) panel.save(QString::fromLocal8Bit(out) + "-room-" + moment + ".png");
        // The panel shows the OpenGL view's own picture where the gate sits.
        const QImage view = surface->Frame().convertToFormat(QImage::Format_RGB32);
        const QRect place = GatePanelLayout::GateView;
        EXPECT_EQ(panel.copy(place), view.copy(0, 0, place.width(), place.height())) << moment;
    };

    GlyphKeypad& keypad = room.GlyphPad1->keypad();
    // Scheduled 700 ms into the 1500 ms wait after the first glyph, so that "spin" is caught in
    // the middle of the dial.
    Scheduler::instance().after(700, [&] { snap("spin"); });
    keypad.pressGlyph(9);
    Pause(1500);
    snap("locked");
    // Six more glyphs, 1500 ms each, follow the first to make seven.
    for (int g : {6, 33, 25, 27, 19, 18}) {
        keypad.pressGlyph(g);
        Pause(1500);
    }
    // Engage and the shield key, then 2500 ms, for "open"; the same two keys again and 700 ms more
    // for "closing".
    keypad.pressEngage();
    room.ShieldKey();
    Pause(2500);
    snap("open");
    room.EngageKey();
    room.ShieldKey();
    Pause(700);
    snap("closing");
}

} // namespace
} // namespace ovs
