// The accelerated gate view drawing real frames with OpenGL (Mesa's software rasteriser under
// xvfb-run), read back and compared with the textures laid over the ring by hand.
#include "engine/BromEngineGL.h"
#include "engine/BromSurface.h"
#include "engine/GateD2D.h"
#include "engine/TgaFile.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Texture names are appended straight onto this path, such as "Chevron/Ch1.tga", so it must keep
// its trailing slash.
const QString Textures = QStringLiteral(OVS_GAME_DIR "/OrbaLune/");
// The key colour of the chevron, water and shield textures; the full frame must never contain it.
constexpr QRgb Magenta = 0xFFFF00FF;
// The key colour of the glyph textures.
constexpr QRgb Black = 0xFF000000;
// The size of the view widget and of every expected picture; compare walks exactly this area, so
// both pictures must be at least this large.
const QSize ViewSize(281, 277);

// A texture of the game as the view should see it: the key colour made transparent.
QImage keyed(const QString& name, QRgb key) {
    // Converting to ARGB32 lets each scanline be read as QRgb words, so a pixel can be matched
    // against an opaque key.
    QImage image = ReadTga(Textures + name).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // A pixel equal to the key becomes 0, which is fully transparent, so QPainter leaves the
        // ring showing through it.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return image;
}

// The ring with `layers` laid over it, each at its opacity in percent.
QImage expected(const std::vector<std::pair<QImage, int>>& layers) {
    QImage picture(ViewSize, QImage::Format_ARGB32);
    QPainter p(&picture);
    // The ring is drawn unkeyed and at full opacity as the base under every layer.
    p.drawImage(0, 0, ReadTga(Textures + QStringLiteral("Orbalune.tga")));
    for (const auto& [layer, alpha] : layers) {
        // Layers are drawn in list order, each over the ones before. An opacity of 20 becomes 0.2,
        // so the shield is mixed at a fifth over what lies below.
        p.setOpacity(alpha / 100.0);
        p.drawImage(0, 0, layer);
    }
    return picture;
}

// The largest difference of a channel between two pictures, and where.
struct Difference {
    // The largest difference on any one channel, from 0 to 255; with identical pictures it stays 0
    // and at stays (0,0).
    int most = 0;
    QPoint at;
};
// Only red, green and blue are compared, never alpha. The strict > keeps the first pixel, in
// row-by-row order, where the largest difference appears. The tests allow up to 2 to absorb
// rounding between the graphics card's blending and QPainter's.
Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < ViewSize.height(); ++y)
        for (int x = 0; x < ViewSize.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (most > d.most) d = {most, QPoint(x, y)};
        }
    return d;
}

// A real shown window with the view as its child, drawing through OpenGLBromEngine so that frames
// can be read back.
class GateD2DGl : public ::testing::Test {
protected:
    void SetUp() override {
        // Links the game's OrbaLune folder into the temporary game folder so the view loads the
        // real textures; a failing ASSERT in SetUp stops the test.
        ASSERT_TRUE(
            QFile::link(QStringLiteral(OVS_GAME_DIR "/OrbaLune"), folder.path(QStringLiteral("OrbaLune"))));
        window.resize(ViewSize);
        // The window is the view's parent and owns it, so the fixture never deletes view.
        view = new GateD2D(&window);
        view->setGeometry(QRect(QPoint(0, 0), ViewSize));
        window.show();
        ASSERT_TRUE(view->Init());
        // A pacing of 0 lets every Rendering_Timer call draw, with no wait for a display refresh.
        view->setFramePacing(0);
    }

    // A frame drawn now and read back from the graphics card.
    QImage frame(const char* name = nullptr) {
        view->Rendering_Timer();
        BromSurface* surface = view->findChild<BromSurface*>();
        EXPECT_NE(surface, nullptr);
        const QImage image = surface ? surface->Frame().convertToFormat(QImage::Format_ARGB32) : QImage();
        const QByteArray out = qgetenv("OVS_SHOWCASE");
        // Frames are saved only when OVS_SHOWCASE is set and the frame has a name, as
        // "<prefix>-<name>.png".
        if (name && !out.isEmpty()) image.save(QString::fromLocal8Bit(out) + '-' + name + ".png");
        return image;
    }

    test::GameFolder folder;
    OpenGLBromEngine engine;
    // Declared after engine, so it is destroyed before engine; window and view come later still
    // and go first, while the seam still points at a live engine.
    Seam<BromGraphics>::Scoped useEngine{engine};
    QWidget window;
    GateD2D* view = nullptr;
};

// Clear at the start of each case keeps the lights of the previous case out of this frame.
TEST_F(GateD2DGl, LitChevronsAndGlyphsShowOverTheRingAndTheirKeysNever) {
    struct Case {
        const char* name;
        std::vector<int> chevrons;
        std::vector<int> glyphs;
    };
    // The cases are nothing lit, a dial with three chevrons and one glyph, and every chevron.
    const Case cases[] = {
        {"bare", {}, {}},
        {"dialling", {1, 2, 3}, {12}},
        {"lit", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
    };
    for (const Case& c : cases) {
        view->Clear();
        std::vector<std::pair<QImage, int>> layers;
        for (int n : c.chevrons) {
            view->DessinChevron(n);
            layers.emplace_back(keyed(QStringLiteral("Chevron/Ch%1.tga").arg(n), Magenta), 100);
        }
        for (int n : c.glyphs) {
            view->DessinGlyph(n);
            layers.emplace_back(keyed(QStringLiteral("Glyph/(%1).tga").arg(n), Black), 100);
        }
        // Chevrons come before glyphs in layers, and so lie beneath them in the expected picture.
        const Difference d = compare(frame(c.name), expected(layers));
        EXPECT_LE(d.most, 2) << c.name << " at " << d.at.x() << ", " << d.at.y();
    }
}

TEST_F(GateD2DGl, EverythingLitShowsNoKeyColour) {
    // StartCalcul lights all 9 chevrons and all 37 glyphs at once.
    view->StartCalcul();
    std::vector<std::pair<QImage, int>> layers;
    for (int n = 1; n <= 9; ++n)
        layers.emplace_back(keyed(QStringLiteral("Chevron/Ch%1.tga").arg(n), Magenta), 100);
    for (int n = 1; n <= 37; ++n)
        layers.emplace_back(keyed(QStringLiteral("Glyph/(%1).tga").arg(n), Black), 100);
    const QImage shown = frame("all");
    const Difference d = compare(shown, expected(layers));
    EXPECT_LE(d.most, 2) << "at " << d.at.x() << ", " << d.at.y();
    // Beyond the tolerance of compare, no pixel may be exact magenta, so a key left unremoved
    // would fail here.
    for (int y = 0; y < ViewSize.height(); ++y)
        for (int x = 0; x < ViewSize.width(); ++x)
            ASSERT_NE(shown.pixel(x, y), Magenta) << x << ", " << y;
}

TEST_F(GateD2DGl, TheWaterTurnsAFrameEveryTenthOfASecond) {
    // The vortex sheet holds 281×281 cells. water(column, row) counts from 1, so water(2, 1) is
    // the cell at x 281, y 0.
    const QImage sheet = keyed(QStringLiteral("Vortex.tga"), Magenta);
    const auto water = [&](int column, int row) {
        return sheet.copy((column - 1) * 281, (row - 1) * 281, 281, 281);
    };
    // Opening shows the first cell of the water.
    view->SetOpen(true);
    const QImage first = frame("water1");
    EXPECT_LE(compare(first, expected({{water(1, 1), 100}})).most, 2);
    Pause(100);
    const QImage second = frame("water2");
    EXPECT_LE(compare(second, expected({{water(2, 1), 100}})).most, 2);
    // The two frames differ by more than 20, so the two comparisons above did not pass on
    // identical pictures.
    EXPECT_GT(compare(first, second).most, 20);
}

TEST_F(GateD2DGl, TheShieldFadesInAndOut) {
    const QImage shield = keyed(QStringLiteral("Shield.tga"), Magenta);
    view->setPShield(true);
    // Each fade step lasts 1/64 s, or 15.625 ms, so 20 steps take 312.5 ms, rounded up to 313.
    Pause(313); // 20 steps of 1/64 s
    const QImage faint = frame("shield20");
    ASSERT_EQ(view->State().ShieldAlpha(), 20);
    EXPECT_LE(compare(faint, expected({{shield, 20}})).most, 2);
    // Two more seconds are well beyond the 80 steps left, so the alpha has stopped at 100.
    Pause(2000);
    const QImage full = frame("shield100");
    ASSERT_EQ(view->State().ShieldAlpha(), 100);
    EXPECT_LE(compare(full, expected({{shield, 100}})).most, 2);
    view->setPShield(false);
    // 60 steps down from 100 leave 40, and 60 × 15.625 = 937.5 ms.
    Pause(938); // 60 steps
    const QImage fading = frame("shield40");
    ASSERT_EQ(view->State().ShieldAlpha(), 40);
    EXPECT_LE(compare(fading, expected({{shield, 40}})).most, 2);
    Pause(1000);
    // One more second takes the alpha below 40 steps to 0, so the frame is the bare ring again.
    EXPECT_LE(compare(frame(), expected({})).most, 2);
}

TEST_F(GateD2DGl, TheFrameRateShowsInTheCornerWhileTheSettingsAskForIt) {
    // Counts near-white pixels, above 230 on each channel, in the 150×20 top-left corner where the
    // rate's text is drawn.
    const auto whiteInCorner = [](const QImage& image) {
        int white = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 150; ++x)
                if (qRed(image.pixel(x, y)) > 230 && qGreen(image.pixel(x, y)) > 230 &&
                    qBlue(image.pixel(x, y)) > 230)
                    ++white;
        return white;
    };
    EXPECT_EQ(whiteInCorner(frame()), 0);
    // The setting is read again for each frame, so writing FPS=1 shows the rate and removing the
    // file hides it, with no restart.
    folder.write(QStringLiteral("Config/OVS.ovss"), "[GATE]\r\nFPS=1\r\n");
    EXPECT_GT(whiteInCorner(frame("fps")), 40);
    QFile::remove(folder.path(QStringLiteral("Config/OVS.ovss")));
    EXPECT_EQ(whiteInCorner(frame()), 0);
}

} // namespace
} // namespace ovs
