// The gate's pictures as the build writes them into the game folder.
#include "engine/TgaFile.h"
#include "gate/GatePanelLayout.h"
#include "support/QtPrinters.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace ovs {
namespace {

enum class Key { None, Black, White, Magenta };

struct Picture {
    QString path; // under the game folder
    QSize size;
    Key key;
};

QRgb keyColour(Key key) {
    return key == Key::Black ? qRgb(0, 0, 0) : key == Key::White ? qRgb(255, 255, 255) : qRgb(255, 0, 255);
}

QImage load(const QString& path) {
    const QString full = QStringLiteral(OVS_GAME_DIR "/") + path;
    return path.endsWith(QLatin1String(".tga")) ? ReadTga(full)
                                                : QImage(full).convertToFormat(QImage::Format_ARGB32);
}

std::vector<Picture> gatePictures() {
    namespace Layout = GatePanelLayout;
    const QSize view(281, 281);
    std::vector<Picture> all;
    const auto add = [&all](const QString& path, QSize size, Key key) { all.push_back({path, size, key}); };
    for (int n = 0; n <= 35; ++n)
        add(QStringLiteral("OrbaLune/_ancien/ring/gate (%1).bmp").arg(n), view, Key::None);
    for (int n = 0; n <= 40; ++n)
        add(QStringLiteral("OrbaLune/_ancien/Ext_Act/gate (%1).bmp").arg(n), view, Key::None);
    for (const int n : {1, 2, 3, 6, 7, 8, 9})
        add(QStringLiteral("OrbaLune/_ancien/Calque%1.bmp").arg(n), view, Key::White);
    for (int n = 1; n <= 40; ++n)
        add(QStringLiteral("OrbaLune/_ancien/noshield/open/vortex ouvert (%1).bmp").arg(n), view, Key::White);
    add(QStringLiteral("Bouclier.png"), QSize(198, 196), Key::None);
    add(QStringLiteral("OrbaLune/Orbalune.tga"), view, Key::None);
    add(QStringLiteral("OrbaLune/Vortex.tga"), QSize(1967, 562), Key::Magenta);
    add(QStringLiteral("OrbaLune/Shield.tga"), view, Key::Magenta);
    for (int n = 1; n <= 9; ++n)
        add(QStringLiteral("OrbaLune/Chevron/Ch%1.tga").arg(n), view, Key::Magenta);
    for (int n = 1; n <= 37; ++n)
        add(QStringLiteral("OrbaLune/Glyph/(%1).tga").arg(n), view, Key::Black);
    for (int n = 1; n <= 36; ++n) {
        add(QStringLiteral("ModVelmoris/%1mod1.bmp").arg(n), QSize(82, 75), Key::Black);
        add(QStringLiteral("ModVelmoris/%1mod2.bmp").arg(n), QSize(82, 75), Key::Black);
        add(QStringLiteral("Interface/GlyphPad/Glyph%1.png").arg(n), QSize(Layout::KeySize, Layout::KeySize),
            Key::None);
        add(QStringLiteral("Interface/GlyphPad/Glyph%1Lit.png").arg(n),
            QSize(Layout::KeySize, Layout::KeySize), Key::None);
    }
    for (const char* face :
         {GatePanelArt::EngageOn, GatePanelArt::EngageOff, GatePanelArt::ShieldOn, GatePanelArt::ShieldOff})
        add(QString::fromLatin1(face), QSize(Layout::KeySize, Layout::KeySize), Key::None);
    add(QString::fromLatin1(GatePanelArt::PanelBackground), Layout::Panel, Key::None);
    add(QString::fromLatin1(GatePanelArt::DialDeviceBackground), Layout::DialDevice.size(), Key::None);
    add(QString::fromLatin1(GatePanelArt::DrawerBackground), Layout::Drawer.size(), Key::None);
    add(QString::fromLatin1(GatePanelArt::DrawerHandle), Layout::DrawerHandle.size(), Key::None);
    add(QString::fromLatin1(GatePanelArt::CartoucheBackground), Layout::CartoucheSize, Key::None);
    return all;
}

int distance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The ring's centre in the view's pictures.
constexpr qreal Centre = 140.5;

// The glyph band of the turning ring read round its circle: BandRadii circles across the band,
// BandSteps readings a turn from the top clockwise. A reading is how cyan the picture is there: the
// glyphs are cut in cyan into grey stone, and the room's light on the stone does not turn with the
// ring. The picture is softened first: glyphs drawn at other angles fall on the pixels
// differently, and only their shapes should count.
constexpr int BandRadii = 6;
constexpr int BandSteps = 36 * 40;
std::vector<float> glyphBand(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<float> grey(w * h), soft(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            grey[y * w + x] = float(std::max(0, qGreen(c) - qRed(c) - 24));
        }
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 1; y + 1 < h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                float sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += grey[(y + dy) * w + x + dx];
                soft[y * w + x] = sum / 9;
            }
        std::swap(grey, soft);
    }
    std::vector<float> band(BandRadii * BandSteps);
    for (int radius = 0; radius < BandRadii; ++radius)
        for (int step = 0; step < BandSteps; ++step) {
            const qreal a = 2 * M_PI * step / BandSteps, r = 92 + 2 * radius;
            const qreal x = Centre + r * std::sin(a) - 0.5, y = Centre - r * std::cos(a) - 0.5;
            const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
            const float fx = float(x - x0), fy = float(y - y0);
            const auto at = [&](int px, int py) { return grey[py * w + px]; };
            band[radius * BandSteps + step] = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                                              (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
        }
    return band;
}

// The angle, clockwise from the top and near `around`, of the lit glyph strokes on the ring: their
// white cores stand out of every glow round them.
qreal litAngle(const QImage& image, qreal around) {
    qreal sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(image.pixel(x, y)) < 200 || qAlpha(image.pixel(x, y)) == 0) continue;
            const qreal dx = x + 0.5 - Centre, dy = y + 0.5 - Centre;
            if (std::hypot(dx, dy) < 89 || std::hypot(dx, dy) > 106) continue;
            qreal degrees = qRadiansToDegrees(std::atan2(dx, -dy));
            degrees += 360 * std::round((around - degrees) / 360);
            sum += degrees;
            ++count;
        }
    return count ? sum / count : -1000;
}

// Mean difference of two pictures of the same size, over the three channels.
double difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(GateArtTest, EveryPictureIsThereAtItsSize) {
    for (const Picture& picture : gatePictures()) {
        const QImage image = load(picture.path);
        EXPECT_FALSE(image.isNull()) << picture.path.toStdString();
        EXPECT_EQ(image.size(), picture.size) << picture.path.toStdString();
    }
}

// A keyed picture is shown by dropping the pixels of exactly the key colour: a picture drawn with
// soft edges would keep a fringe of half-key colours round every shape.
TEST(GateArtTest, KeyedPicturesHaveCleanEdges) {
    constexpr int Fringe = 48;
    for (const Picture& picture : gatePictures()) {
        if (picture.key == Key::None) continue;
        const QImage image = load(picture.path);
        ASSERT_FALSE(image.isNull()) << picture.path.toStdString();
        const QRgb key = keyColour(picture.key);
        const bool withAlpha = picture.path.endsWith(QLatin1String(".tga"));
        const auto isKey = [&](int x, int y) { return (image.pixel(x, y) | 0xff000000) == key; };
        int keyed = 0, problems = 0;
        for (int y = 0; y < image.height() && problems < 3; ++y)
            for (int x = 0; x < image.width() && problems < 3; ++x) {
                const QRgb colour = image.pixel(x, y) | 0xff000000;
                if (isKey(x, y)) {
                    ++keyed;
                    if (withAlpha && qAlpha(image.pixel(x, y)) != 0) {
                        ADD_FAILURE() << picture.path.toStdString() << ": key pixel not transparent at " << x
                                      << "," << y;
                        ++problems;
                    }
                    continue;
                }
                if (withAlpha && qAlpha(image.pixel(x, y)) != 255) {
                    ADD_FAILURE() << picture.path.toStdString() << ": pixel neither key nor opaque at " << x
                                  << "," << y;
                    ++problems;
                }
                const bool edge = (x > 0 && isKey(x - 1, y)) || (y > 0 && isKey(x, y - 1)) ||
                                  (x + 1 < image.width() && isKey(x + 1, y)) ||
                                  (y + 1 < image.height() && isKey(x, y + 1));
                if (edge && distance(colour, key) <= Fringe) {
                    ADD_FAILURE() << picture.path.toStdString() << ": near-key edge pixel at " << x << ","
                                  << y;
                    ++problems;
                }
            }
        EXPECT_GT(keyed, 0) << picture.path.toStdString() << " has no transparent pixel";
        EXPECT_LT(keyed, image.width() * image.height()) << picture.path.toStdString() << " is empty";
    }
    // The first chevron texture is also loaded with a black key: no pixel of it may vanish then.
    const QImage sheet = load(QStringLiteral("OrbaLune/Chevron/Ch1.tga"));
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            ASSERT_NE(sheet.pixel(x, y) | 0xff000000, qRgb(0, 0, 0))
                << "black in Ch1.tga at " << x << "," << y;
}

// Highlight k of the accelerated view lights the glyph at (k - 1) x 10 degrees of its still ring;
// the software view turns its ring so that the same glyph stands lit under the top chevron in
// frame k - 2. Both views then light the same glyph when frame p is the ring at rest turned back by
// (p + 1) x 10 degrees, and highlight k sits at (k - 1) x 10 degrees.
TEST(GateArtTest, BothViewsLightTheSameGlyph) {
    const QImage rest = load(QStringLiteral("OrbaLune/Orbalune.tga")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(
        rest,
        load(QStringLiteral("OrbaLune/_ancien/Ext_Act/gate (40).bmp")).convertToFormat(QImage::Format_RGB32))
        << "the software view's rest frame is the accelerated view's ring";

    const std::vector<float> still = glyphBand(rest);
    constexpr int PerGlyph = BandSteps / 36;
    for (int p = 0; p <= 35; ++p) {
        const QImage frame = load(QStringLiteral("OrbaLune/_ancien/ring/gate (%1).bmp").arg(p));
        const std::vector<float> band = glyphBand(frame);
        // The turn that best lays the frame's band on the still one, the lit cell at the top left out.
        int best = -1;
        double bestDifference = 0;
        for (int turn = 0; turn < 36; ++turn) {
            double sum = 0;
            for (int radius = 0; radius < BandRadii; ++radius)
                for (int step = PerGlyph; step < BandSteps - PerGlyph; ++step)
                    sum += std::abs(band[radius * BandSteps + step] -
                                    still[radius * BandSteps + (step + turn * PerGlyph) % BandSteps]);
            if (best < 0 || sum < bestDifference) {
                best = turn;
                bestDifference = sum;
            }
        }
        EXPECT_EQ(best, (p + 1) % 36) << "ring frame " << p;
        EXPECT_NEAR(litAngle(frame, 0), 0, 1.5) << "ring frame " << p << " lights no glyph at the top";
    }
    for (int k = 1; k <= 37; ++k) {
        const QImage light = load(QStringLiteral("OrbaLune/Glyph/(%1).tga").arg(k));
        EXPECT_NEAR(litAngle(light, (k - 1) * 10.0), (k - 1) * 10.0, 1.5) << "highlight " << k;
    }
}

TEST(GateArtTest, WaterMovesSmoothly) {
    // The software view's forty frames loop: the last runs into the first like any other step.
    std::vector<QImage> loop;
    for (int n = 1; n <= 40; ++n)
        loop.push_back(load(QStringLiteral("OrbaLune/_ancien/noshield/open/vortex ouvert (%1).bmp").arg(n)));
    double largest = 0;
    for (int n = 1; n < 40; ++n) {
        const double step = difference(loop[n - 1], loop[n]);
        EXPECT_GT(step, 0.5) << "frames " << n << " and " << n + 1 << " are alike";
        largest = std::max(largest, step);
    }
    EXPECT_LT(difference(loop[39], loop[0]), 1.25 * largest);

    // The accelerated view's cycle over the sheet: row 2 frames 1 to 6 and back to 2, then row 1
    // frame 7. The water eases at both ends of its swing, but no step jumps.
    const QImage sheet = load(QStringLiteral("OrbaLune/Vortex.tga"));
    const auto frame = [&sheet](int column, int row) {
        return sheet.copy((column - 1) * 281, (row - 1) * 281, 281, 281);
    };
    const std::pair<int, int> cycle[] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2},
                                         {5, 2}, {4, 2}, {3, 2}, {2, 2}, {7, 1}, {1, 2}};
    std::vector<double> steps;
    for (size_t i = 1; i < std::size(cycle); ++i)
        steps.push_back(difference(frame(cycle[i - 1].first, cycle[i - 1].second),
                                   frame(cycle[i].first, cycle[i].second)));
    const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / steps.size();
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_LT(steps[i], 2 * mean) << "step " << i + 1 << " of the vortex cycle";
}

} // namespace
} // namespace ovs
