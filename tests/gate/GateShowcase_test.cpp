/*
 * Drives a full gate room with the software view through four moments: an outgoing dial, an open
 * wormhole with the shield up, a failed dial, and the address book. It grabs the room at each
 * moment. When OVS_SHOWCASE is set, each grab is saved as a PNG named after its moment. Either
 * way, each grab must show more than eight colours.
 */
#include "gate/AddressBookDrawer.h"
#include "gate/GateRoom.h"
#include "gate/GlyphDhd.h"
#include "gate/GlyphPad.h"
#include "runtime/Paths.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "widgets/GameFonts.h"
#include "widgets/PictureBox.h"

#include <QSet>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// The gate room caught at moments of a dial. Without art (an empty program folder) each control
// draws its own stand-in. To look at it:
// OVS_SHOWCASE=shot [OVS_SHOWCASE_GAME=build/game] test_gate --gtest_filter=GateShowcase*
// writes shot-spin.png, shot-open.png, shot-error.png and shot-book.png.
TEST(GateShowcase, TheGateRoomDrawsEveryMomentOfADial) {
    test::GameFolder folder;
    const QByteArray game = qgetenv("OVS_SHOWCASE_GAME");
    if (!game.isEmpty()) SetProgramFolder(QString::fromLocal8Bit(game));
    LoadGameFonts();

    PictureBox PicGate;
    PicGate.resize(800, 600);
    GateRoom room(&PicGate, {});
    room.PrepareAddressBook();
    room.UseSoftwareView();
    PicGate.show();

    const QByteArray out = qgetenv("OVS_SHOWCASE");
    const auto snap = [&](const char* moment) {
        const QImage image = PicGate.grab().toImage();
        if (!out.isEmpty()) image.save(QString::fromLocal8Bit(out) + '-' + moment + ".png");
        // Sampling every seventh pixel in both directions keeps the colour count cheap on an 800
        // by 600 picture.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 8) << moment;
    };

    GlyphKeypad& keypad = room.GlyphPad1->keypad();
    keypad.pressGlyph(9);
    keypad.pressGlyph(6);
    // Scheduled here so that it fires while pressing glyph 33 spins the ring.
    Scheduler::instance().after(700, [&] { snap("spin"); });
    keypad.pressGlyph(33);
    for (int g : {25, 27, 19, 18})
        keypad.pressGlyph(g);
    keypad.pressEngage();
    room.GATE.RaiseShield();
    Pause(2500);
    snap("open");

    room.EngageKey();
    room.GATE.RaiseShield();
    // After a close, a second address is dialled; 300 ms after engaging, the room is grabbed
    // showing its error.
    for (int g : {1, 2, 3, 4, 5, 7, 8})
        keypad.pressGlyph(g);
    keypad.pressEngage();
    Pause(300);
    snap("error");

    Pause(3000);
    // Clicking the slide opens the address book; 800 ms lets the drawer finish moving.
    room.gauche->slide().Click();
    Pause(800);
    snap("book");
}

} // namespace
} // namespace ovs
