// The gate room's two views of the ring: the gate device drives the accelerated view GateD2D as it
// dials, opens, closes and raises the shield, and the loading screen chooses which view draws.
#include "engine/GateD2D.h"
#include "gate/DialFixture.h"
#include "gate/GateRoom.h"
#include "gate/GateSoftwareView.h"
#include "gate/GlyphPad.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "support/RecordingGraphics.h"
#include "widgets/PictureBox.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

// Lists lit glyphs, then lit chevrons, then "open" and "shield", joined by spaces. A dark gate
// gives an empty string; glyph 3 with chevron 1 gives "g3 c1".
QString lit(const GateD2D& view) {
    QStringList parts;
    for (int n = 1; n <= 37; ++n)
        if (view.State().Glyph(n)) parts << QStringLiteral("g%1").arg(n);
    for (int c = 1; c <= 9; ++c)
        if (view.pChevron(c)) parts << QStringLiteral("c%1").arg(c);
    if (view.State().Open()) parts << QStringLiteral("open");
    if (view.pShield()) parts << QStringLiteral("shield");
    return parts.join(' ');
}

class GateRoomViews : public ::testing::Test {
protected:
    // Each test gets a planet folder holding the home address, and hooks that report the shield as
    // researched.
    GateRoomViews() {
        folder.makeDir(QStringLiteral("Planet"));
        test::WritePlanet(test::HomeAddress, QStringLiteral("Varirav"));
        PicGate.resize(800, 600);
        hooks.shieldResearched = [] { return true; };
    }

    test::GameFolder folder;
    test::RecordingGraphics graphics;
    Seam<BromGraphics>::Scoped useGraphics{graphics};
    PictureBox PicGate;
    GateRoomHooks hooks;
};

TEST_F(GateRoomViews, TheGateDeviceDrivesTheAcceleratedView) {
    GateRoom room(&PicGate, hooks);
    ASSERT_TRUE(room.StartAcceleratedView());
    room.UseAcceleratedView(false);
    EXPECT_EQ(lit(*room.GateD2D), QString());
    EXPECT_EQ(room.GateD2D->FramesDrawn(), 1) << "everything lit once, drawn at once";
    EXPECT_FALSE(room.GateView->isEnabled());

    // While the first chevron spins, one glyph is highlighted: the one under the ring, + 2.
    QStringList during;
    // Three snapshots taken during chevron 1's spin, each pairing the ring position + 2 with what
    // the view shows; each must show exactly that one glyph.
    for (qint64 at : {100, 600, 1100})
        Scheduler::instance().after(at, [&] {
            during << QStringLiteral("%1:%2").arg(room.GATE.RingPos() + 2).arg(lit(*room.GateD2D));
        });
    GlyphKeypad& keypad = room.GlyphPad1->keypad();
    // Pressing glyph 9 runs the whole first spin inside the call, so the scheduled snapshots fire
    // during its waits and are all present afterwards.
    keypad.pressGlyph(9);
    ASSERT_EQ(during.size(), 3);
    for (const QString& moment : during) {
        const QString slot = moment.section(':', 0, 0);
        EXPECT_EQ(moment.section(':', 1), QStringLiteral("g") + slot) << moment.toStdString();
    }
    // After the spin its glyph is put out, leaving only chevron 1 lit.
    Pause(2000);
    EXPECT_EQ(lit(*room.GateD2D), QStringLiteral("c1"));

    // The rest of the home address. Chevrons 4 and 5 never light along the way, which gives c1 c2
    // c3 c6 c7 c8 c9.
    for (int glyph : {6, 33, 25, 27, 19, 18}) {
        keypad.pressGlyph(glyph);
        Pause(2000);
    }
    EXPECT_EQ(lit(*room.GateD2D), QStringLiteral("c1 c2 c3 c6 c7 c8 c9"));
    keypad.pressEngage();
    Pause(3000);
    ASSERT_TRUE(room.GATE.m_Opened);
    EXPECT_EQ(lit(*room.GateD2D), QStringLiteral("c1 c2 c3 c6 c7 c8 c9 open"));

    room.ShieldKey();
    EXPECT_TRUE(room.GateD2D->pShield());
    // With the shield up, Engage closes the gate: chevrons and wormhole go dark and the shield
    // stays lit.
    room.EngageKey();
    Pause(3000);
    EXPECT_EQ(lit(*room.GateD2D), QStringLiteral("shield"));
}

TEST_F(GateRoomViews, TheSoftwareViewHidesTheAcceleratedOne) {
    GateRoom room(&PicGate, hooks);
    PicGate.show();
    ASSERT_TRUE(room.StartAcceleratedView()); // as when the settings ask for the software view
    room.UseSoftwareView();
    EXPECT_FALSE(room.GateD2D->isVisible());
    EXPECT_TRUE(room.GateView->isEnabled());
    // The flag is raised only around this dial and lowered again afterwards, so later tests start
    // without it.
    AcceleratedGateRunning = true;
    room.GATE.Starting(1);
    AcceleratedGateRunning = false;
    EXPECT_EQ(room.GateD2D->FramesDrawn(), 0) << "the hidden view draws nothing";
    EXPECT_TRUE(room.GateD2D->pChevron(1)) << "but keeps up with the gate";
}

} // namespace
} // namespace ovs
