/*
 * Checks the gate room's widgets one by one against pictures written into a temporary game folder.
 * It covers the software view's layering, redraw policy and scaled repaints, the glyph keypad's
 * layout and pressed keys, the dial device's landed glyph, the address cartouche, and the room's
 * named controls dialling home. Helpers build BMPs of flat colour with coloured squares so exact
 * pixels can be checked, compare pictures channel by channel, and collect the regions repainted by
 * paint events.
 */
#include "gate/AddressBookDrawer.h"
#include "gate/CartoucheOBV.h"
#include "gate/DialFixture.h"
#include "gate/GateRoom.h"
#include "gate/GateSoftwareView.h"
#include "gate/GlyphDhd.h"
#include "gate/GlyphPad.h"
#include "gate/HORLOGE.h"
#include "runtime/mod_dodo.h"
#include "shell/ControlFinder.h"
#include "shell/QtSceneScaling.h"
#include "widgets/Bouton.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/Mouse.h"
#include "widgets/PictureBox.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace ovs {
namespace {

QByteArray bmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converted to RGB32 before saving, so the BMP carries no alpha channel.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

// A picture of one colour with squares of others: {x, y, size, colour}.
QImage patches(QSize size, QColor ground, std::initializer_list<std::tuple<int, int, int, QColor>> squares) {
    // ARGB32 so the ground can carry alpha, as the half-transparent shield picture does.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter p(&image);
    for (const auto& [x, y, side, colour] : squares)
        p.fillRect(x, y, side, side, colour);
    return image;
}

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

TEST(GateSoftwareView, LaysTheOverlaysOverTheRingWithExactWhiteSeeThrough) {
    test::GameFolder folder;
    const QSize frame(281, 281);
    // Ring frame 3 is the background after Starting(1); it is filled with navy.
    folder.write("OrbaLune/_ancien/ring/gate (3).bmp", bmp(patches(frame, QColor(0, 0, 128), {})));
    // Near-white is a colour of the overlay, not its key.
    folder.write(
        "OrbaLune/_ancien/Calque1.bmp",
        bmp(patches(frame, Qt::white, {{50, 50, 10, Qt::red}, {70, 70, 10, QColor(254, 255, 255)}})));
    folder.write("Bouclier.png", test::PngBytes(patches(QSize(198, 196), QColor(0, 255, 0, 128), {})));

    GateDevice gate;
    GateSoftwareView view(gate);
    EXPECT_EQ(at(view.Picture(), 140, 30), QColor(52, 66, 76))
        << "the drawn ring stands in for a missing frame";
    gate.Starting(1);
    view.drawFrame();
    // Outside the squares, the overlay's pure white lets the navy ring show through; red and (254,
    // 255, 255) are drawn as they are.
    EXPECT_EQ(at(view.Picture(), 5, 5), QColor(0, 0, 128));
    EXPECT_EQ(at(view.Picture(), 55, 55), QColor(Qt::red));
    EXPECT_EQ(at(view.Picture(), 75, 75), QColor(254, 255, 255));

    gate.RaiseShield();
    view.drawFrame();
    // Half-alpha green over navy blends to about (0, 128, 64) in the middle: 255 / 2 for green and
    // 128 / 2 for blue.
    const QColor shielded = at(view.Picture(), 140, 140);
    EXPECT_NEAR(shielded.green(), 128, 2);
    EXPECT_NEAR(shielded.blue(), 64, 2);
    EXPECT_EQ(at(view.Picture(), 20, 20), QColor(0, 0, 128)) << "the shield covers the middle only";
}

TEST(GateSoftwareView, ComposesOnlyWhenWhatItShowsChangesAndSeesTheFrameRateSwitchAtOnce) {
    test::GameFolder folder;
    GateDevice gate;
    GateSoftwareView view(gate);
    view.show(); // a hidden view composes nothing till asked
    view.setEnabled(true);
    // After 50 ms to settle, five seconds of a gate at rest add no compositions.
    Pause(50);
    const int atRest = view.Compositions();
    Pause(5000);
    EXPECT_EQ(view.Compositions(), atRest) << "a gate at rest composes nothing";

    // Rewriting the settings file turns the counter on within 10 ms.
    folder.write("Config/OVS.ovss", "[GATE]\r\nFPS=1\r\n");
    Pause(10);
    EXPECT_TRUE(view.Scene().fpsText.startsWith("FPS : 10")) << view.Scene().fpsText.toStdString();
    const int withCounter = view.Compositions();
    Pause(3000);
    // Three seconds allow at most three new compositions, one per change of the counter.
    EXPECT_LE(view.Compositions() - withCounter, 3) << "the counter changes once a second at most";

    folder.write("Config/OVS.ovss", "[GATE]\r\nFPS=0\r\n");
    Pause(10);
    EXPECT_TRUE(view.Scene().fpsText.isEmpty());

    // While disabled, the view composes nothing, even though the ring spins.
    view.setEnabled(false);
    gate.Starting(1);
    const int stopped = view.Compositions();
    Pause(1000);
    EXPECT_EQ(view.Compositions(), stopped) << "no frames while disabled";

    view.hide();
    view.setEnabled(true);
    Pause(1000);
    EXPECT_EQ(view.Compositions(), stopped) << "hidden, it composes nothing";
    // Asking for Picture composes exactly once on demand.
    view.Picture();
    EXPECT_EQ(view.Compositions(), stopped + 1) << "but its picture is there when asked";
}

// The gate's pictures scaled whole to `dpr`, as a scaled screen shows them.
QImage scaledWhole(const QImage& picture, qreal dpr) {
    // A buffer at the scaled size with its device pixel ratio set, so painting in logical
    // coordinates fills it; Source mode copies alpha instead of blending over the empty buffer.
    QImage whole(picture.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(dpr);
    QPainter p(&whole);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
    return whole;
}

// The largest difference of a colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    // Pictures of different sizes count as the largest possible difference, 255.
    if (a.size() != b.size()) return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Only red, green and blue are compared; alpha is ignored.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The parts of a widget its paint events repaint.
struct PaintedParts : QObject {
    QRegion parts;
    bool eventFilter(QObject*, QEvent* event) override {
        // Returns false so the paint still reaches the widget; the filter only collects the
        // region.
        if (event->type() == QEvent::Paint) parts += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST(GateSoftwareView, OnAScaledScreenWhatChangedIsScaledAgainToTheWholePicturesLook) {
    test::GameFolder folder;
    // Links the shipped art into the temporary folder, so real pictures are the ones scaled.
    for (const char* shipped : {"OrbaLune", "Bouclier.png"})
        QFile::link(QStringLiteral(OVS_GAME_DIR "/") + QLatin1String(shipped), folder.path(shipped));
    const std::unique_ptr<SceneScaling> scaling = MakeQtSceneScaling();
    // Puts the factor back to 1 when the test ends, whether it passes, fails or skips.
    const auto unscaled = qScopeGuard([&] { scaling->SetFactor(1); });
    constexpr qreal Factor = 2.5;
    // SetFactor returns the factor actually set; anything other than 2.5 skips the test.
    if (scaling->SetFactor(Factor) != Factor) GTEST_SKIP() << "this screen cannot be scaled";
    // Shown on the scaled screen: a window already shown would learn of its new ratio only when
    // next exposed, on newer Qt versions.
    GateDevice gate;
    GateSoftwareView view(gate);
    view.show();
    view.setEnabled(true);
    ASSERT_EQ(view.devicePixelRatioF(), Factor);
    // window plays the part of the screen's pixels: it is rendered once whole, and later only
    // repainted parts are laid over it.
    QImage window(view.size() * Factor, QImage::Format_ARGB32_Premultiplied);
    window.setDevicePixelRatio(Factor);
    view.render(&window);
    PaintedParts repainted;
    // Installed after the first render, so only later repaints are collected.
    view.installEventFilter(&repainted);

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"at rest", [] {}},
        {"a dial's first chevrons, the ring turning",
         [&] {
             for (const int chevron : {1, 2, 3})
                 gate.Starting(chevron);
         }},
        {"the wormhole open",
         [&] {
             for (const int chevron : {6, 7, 8, 9})
                 gate.Starting(chevron);
             gate.Opening();
             Pause(500);
         }},
        {"a message come and gone",
         [&] {
             gate.MsgError();
             Pause(1000);
             EXPECT_FALSE(view.Scene().message.isEmpty());
             Pause(2000);
         }},
        {"the shield up",
         [&] {
             gate.RaiseShield();
             Pause(300);
         }},
        {"closed",
         [&] {
             gate.Closing();
             gate.RaiseShield();
             Pause(50);
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // Each step starts with an empty repainted region.
        repainted.parts = QRegion();
        step();
        view.drawFrame();
        // The parts repainted, laid over what the window held before, as a window's pixels are.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        view.render(&window, repainted.parts.boundingRect().topLeft(), repainted.parts);
        const QImage painted = view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Scaled in parts or whole, a pixel may round one step apart; a part left behind shows
        // another picture altogether.
        EXPECT_LE(largestDifference(window, painted), 1) << "a part left behind";
        // The widget must also match the whole Picture scaled in one go, so repainting in parts
        // gives the same look.
        EXPECT_LE(largestDifference(painted, scaledWhole(view.Picture(), Factor)), 1);
    }
}

TEST(GlyphPad, KeysReadInRowsAndAPressedKeyShowsLitAndStaysDown) {
    test::GameFolder folder;
    PictureBox panel;
    GlyphPad pad(&panel);
    pad.setObjectName("GlyphPad1");
    const auto key = [&](const char* name) {
        // A name like "GlyphPad1.Glyph(0)" is cut after the first dot, and the child's own object
        // name is searched.
        return pad.findChild<KeypadKey*>(QString::fromLatin1(name).section('.', 1));
    };
    ASSERT_NE(key("GlyphPad1.Glyph(0)"), nullptr);
    ASSERT_NE(key("GlyphPad1.Engage"), nullptr);
    ASSERT_NE(key("GlyphPad1.Shield"), nullptr);
    // Row 1 starts at the left; row 2 (10 to 18) is shifted by half a key and ends with 18.
    EXPECT_EQ(key("GlyphPad1.Glyph(0)")->x(), 0);
    EXPECT_GT(key("GlyphPad1.Glyph(10)")->x(), 0);
    EXPECT_EQ(key("GlyphPad1.Glyph(18)")->y(), key("GlyphPad1.Glyph(10)")->y());
    EXPECT_GT(key("GlyphPad1.Glyph(19)")->y(), key("GlyphPad1.Glyph(18)")->y());
    EXPECT_EQ(key("GlyphPad1.Shield")->y(), key("GlyphPad1.Glyph(35)")->y());
    // Engage sits to the right of Shield on the last row.
    EXPECT_GT(key("GlyphPad1.Engage")->x(), key("GlyphPad1.Shield")->x());

    QList<int> pressed;
    QObject::connect(&pad.keypad(), &GlyphKeypad::ClickGlyph, [&](qint16 g, qint16) { pressed << g; });
    KeypadKey* glyph18 = key("GlyphPad1.Glyph(18)");
    const QImage before = test::shot(glyph18);
    test::click(glyph18, QPoint(5, 5));
    // A second click on a key that is already down emits nothing, so 18 is reported once.
    test::click(glyph18, QPoint(5, 5));
    EXPECT_EQ(pressed, (QList<int>{18}));
    EXPECT_NE(test::shot(glyph18), before);
    // InitGlyph puts glyph 18 back to its unpressed picture.
    pad.InitGlyph();
    EXPECT_EQ(test::shot(glyph18), before);

    const QImage engage = test::shot(pad.Engage());
    // setEng(false) changes how Engage is drawn.
    pad.setEng(false);
    EXPECT_NE(test::shot(pad.Engage()), engage);
}

TEST(GlyphDhd, LandedGlyphStaysInItsSlotUntilTheDeviceIsReset) {
    test::GameFolder folder;
    folder.write("ModVelmoris/5mod2.bmp",
                 bmp(patches(QSize(40, 40), Qt::black, {{10, 10, 20, QColor(90, 90, 0)}})));
    // mod2 holds a dim square and mod1 a yellow one; the landed glyph shows the mod1 picture.
    folder.write("ModVelmoris/5mod1.bmp", bmp(patches(QSize(40, 40), Qt::black, {{10, 10, 20, Qt::yellow}})));
    GlyphDhd device;
    const QImage clean = device.Picture();
    device.loadchevron(5);
    // Slot 1's centre, since this is the first glyph landed.
    const QPoint slot = DialDeviceAnimation::SlotCentre(1).toPoint();
    EXPECT_EQ(at(device.Picture(), slot.x(), slot.y()), QColor(Qt::yellow));
    EXPECT_EQ(at(device.Picture(), slot.x() + 9, slot.y()), at(clean, slot.x() + 9, slot.y()))
        << "black is see-through";
    // Loading the glyph leaves a tmp.tmp file in the game folder.
    EXPECT_TRUE(folder.exists("tmp.tmp"));
    // UserControl_Initialize brings the picture back to exactly the clean one.
    device.UserControl_Initialize();
    EXPECT_EQ(device.Picture(), clean);
}

TEST(CartoucheOBV, ShowsItsAddressAndLockAndADoubleClickAnywhereAsksToDialIt) {
    test::GameFolder folder;
    // Glyph pictures 1 to 36, cyan when lit and dark cyan when dim, so the hover change shows at
    // (25, 25).
    for (int n = 1; n <= 36; ++n) {
        folder.write(QStringLiteral("ModVelmoris/%1mod1.bmp").arg(n),
                     bmp(patches(QSize(59, 54), Qt::black, {{20, 20, 10, Qt::cyan}})));
        folder.write(QStringLiteral("ModVelmoris/%1mod2.bmp").arg(n),
                     bmp(patches(QSize(59, 54), Qt::black, {{20, 20, 10, Qt::darkCyan}})));
    }
    CartoucheOBV cartouche;
    // The cartouche keeps its 519 by 56 size whatever resize asks for.
    cartouche.resize(10, 10);
    EXPECT_EQ(cartouche.size(), QSize(519, 56));
    // The seven glyphs fill chevrons 1 to 7 in the order given.
    cartouche.LoadChevrons(9, 6, 33, 25, 27, 19, 18);
    cartouche.setPlanetName("Varirav");
    EXPECT_EQ(cartouche.Chevron(1), 9);
    EXPECT_EQ(cartouche.Chevron(7), 18);
    EXPECT_TRUE(cartouche.LockLabel()->isHidden());
    // setGateLock(1) shows the lock label, which starts out hidden.
    cartouche.setGateLock(1);
    EXPECT_FALSE(cartouche.LockLabel()->isHidden());

    const QImage dim = test::shot(&cartouche);
    EXPECT_EQ(at(dim, 25, 25), QColor(Qt::darkCyan));
    // A mouse entering lights the glyphs, turning dark cyan to cyan.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&cartouche, &enter);
    EXPECT_EQ(at(test::shot(&cartouche), 25, 25), QColor(Qt::cyan));

    QStringList asked;
    QObject::connect(&cartouche, &CartoucheOBV::SelectPlanet, [&](QString& name) { asked << name; });
    // Double-clicks on the body and on both labels each ask to dial once, so there are three
    // requests in all.
    for (QWidget* target : {static_cast<QWidget*>(&cartouche), static_cast<QWidget*>(cartouche.NameLabel()),
                            static_cast<QWidget*>(cartouche.LockLabel())})
        test::sendMouse(target, QEvent::MouseButtonDblClick, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(asked, (QStringList{"Varirav", "Varirav", "Varirav"}));
}

TEST(GateRoom, PlacesEveryNamedControlAndDialsTheHomeWorldFromTheAddressBook) {
    test::GameFolder folder;
    folder.makeDir("Planet");
    test::WritePlanet(test::HomeAddress, "Varirav");
    PictureBox PicGate;
    PicGate.resize(800, 600);
    GateRoom room(&PicGate, {});
    // Each name, including indexed forms like GFTK(0) and nested ones like GlyphPad1.Engage, must
    // be found by ControlFinder.
    for (const char* name :
         {"GATE", "GlyphPad1", "GlyphPad1.Glyph(9)", "GlyphPad1.Engage", "GlyphPad1.Shield", "Btsg_test2",
          "GFTK(0)", "GFTK(4)", "Image2", "gauche", "horloge1", "glyph_dhd", "CtrlMsgBoxGate"})
        EXPECT_NE(ControlFinder().Find(QString::fromLatin1(name)), nullptr) << name;

    room.PrepareAddressBook();
    room.UseSoftwareView();
    // The address book starts slid out of view at x = -527.
    EXPECT_EQ(room.gauche->x(), -527);
    EXPECT_EQ(room.gauche->GFTK(0)->PlanetName(), "Varirav");
    // Only one planet is written, so the second cartouche stays hidden.
    EXPECT_TRUE(room.gauche->GFTK(1)->isHidden());

    // Clicking Image2 slides the drawer fully open within 800 ms.
    test::click(room.gauche->Image2(), QPoint(5, 5));
    Pause(800);
    EXPECT_EQ(room.gauche->x(), 0);
    // A double-click on the home cartouche dials it inside the call: the drawer has closed and the
    // gate has opened before the call returns.
    test::sendMouse(room.gauche->GFTK(0), QEvent::MouseButtonDblClick, QPoint(3, 3), Qt::LeftButton,
                    Qt::LeftButton);
    EXPECT_EQ(room.gauche->x(), -527) << "the drawer slid shut while the address was dialled";
    EXPECT_TRUE(room.GATE.m_Opened);
    EXPECT_EQ(room.CtrlMsgBoxGate->Text(), "Vortex établi sur Varirav");
    Pause(2000);
    // The clock counts from the opening, so two seconds later it reads 00:00:02.
    EXPECT_EQ(room.horloge1->Time(), "00:00:02");
    EXPECT_GT(room.GateView->Scene().vortexFrame, 0);

    // Engage on an open gate closes it and resets the clock to zero.
    room.EngageKey();
    EXPECT_FALSE(room.GATE.m_Opened);
    EXPECT_EQ(room.horloge1->Time(), "00:00:00");
}

} // namespace
} // namespace ovs
