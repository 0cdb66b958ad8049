#include "GateWater.h"

#include "GateRing.h"

#include <QVector3D>
#include <QtMath>
#include <algorithm>
#include <array>
#include <vector>

namespace datagen::gate {

namespace {

constexpr qreal Radius = ApertureRadius;
constexpr int Waves = 6;
// Heights live on a grid one pixel wider than the view all round, so every pixel has neighbours.
constexpr int Side = ViewSize + 2;

// The water's waves: each a pattern of crests over the aperture, sin(A) and cos(A) of its phase A
// kept for every point, already weighted by the wave's height there. A frame only chooses how much
// of each to take, so both kinds of water share this work.
struct Field {
    std::vector<std::array<float, 2 * Waves>> waves = std::vector<std::array<float, 2 * Waves>>(Side * Side);
    std::vector<QVector3D> colour = std::vector<QVector3D>(ViewSize * ViewSize); // the still water
    std::vector<float> edge = std::vector<float>(ViewSize * ViewSize);           // 1 inside, 0 at the rim
    std::vector<float> coverage = std::vector<float>(ViewSize * ViewSize);

    Field() {
        static constexpr qreal height[Waves] = {1.6, 0.9, 0.55, 0.45, 0.4, 0.3};
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const qreal dx = x - 1 + 0.5 - Centre.x(), dy = y - 1 + 0.5 - Centre.y();
                const qreal r = std::hypot(dx, dy);
                if (r > Radius + 2) continue;
                const qreal a = std::atan2(dy, dx);
                // Spiral waves would pinch at the heart: they fade in away from it.
                const qreal heart = std::clamp(r / 40, 0.0, 1.0);
                const qreal calm = 1.15 - 0.45 * r / Radius; // calmer towards the rim
                const qreal phase[Waves] = {0.30 * r,
                                            0.16 * r + 3 * a,
                                            0.45 * r - 5 * a,
                                            0.21 * dx + 0.13 * dy,
                                            -0.09 * dx + 0.24 * dy,
                                            0.17 * dx - 0.2 * dy};
                const qreal spiral[Waves] = {1, heart * heart, heart * heart * heart, 1, 1, 1};
                for (int i = 0; i < Waves; ++i) {
                    const qreal w = height[i] * spiral[i] * calm;
                    waves[y * Side + x][2 * i] = float(w * qSin(phase[i]));
                    waves[y * Side + x][2 * i + 1] = float(w * qCos(phase[i]));
                }
            }
        for (int y = 0; y < ViewSize; ++y)
            for (int x = 0; x < ViewSize; ++x) {
                const qreal r = std::hypot(x + 0.5 - Centre.x(), y + 0.5 - Centre.y());
                const int at = y * ViewSize + x;
                coverage[at] = float(std::clamp(Radius - r + 0.5, 0.0, 1.0));
                edge[at] = float(std::clamp((Radius - r) / 2.5, 0.0, 1.0));
                // Deep blue at the rim, lit from within towards the heart, with a bright lip.
                const qreal t = r / Radius;
                const qreal lip = std::exp(-std::pow((r - (Radius - 5)) / 2.6, 2));
                colour[at] = QVector3D(70, 160, 230) * float(1 - t * t) +
                             QVector3D(12, 44, 130) * float(t * t) + QVector3D(60, 120, 120) * float(lip);
            }
    }
};

const Field& field() {
    static const Field made;
    return made;
}

// A frame: wave i contributes take[i][0] sin(A) + take[i][1] cos(A), that is a sine of its phase
// shifted and scaled.
using Take = std::array<std::array<qreal, 2>, Waves>;

// sin(A + shift) * scale.
std::array<qreal, 2> shifted(qreal shift, qreal scale = 1) {
    return {qCos(shift) * scale, qSin(shift) * scale};
}

QImage render(const Take& take) {
    const Field& f = field();
    std::vector<float> h(Side * Side, 0);
    for (int at = 0; at < Side * Side; ++at) {
        float sum = 0;
        for (int i = 0; i < Waves; ++i)
            sum += float(take[i][0]) * f.waves[at][2 * i] + float(take[i][1]) * f.waves[at][2 * i + 1];
        h[at] = sum;
    }
    const QVector3D light = QVector3D(-0.45f, -0.65f, 0.9f).normalized();
    const QVector3D half = (light + QVector3D(0, 0, 1)).normalized();
    const QVector3D rim(8, 22, 60);

    QImage image(ViewSize, ViewSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < ViewSize; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < ViewSize; ++x) {
            const int pixel = y * ViewSize + x;
            if (f.coverage[pixel] <= 0) continue;
            const int at = (y + 1) * Side + x + 1;
            const float gx = (h[at + 1] - h[at - 1]) / 2, gy = (h[at + Side] - h[at - Side]) / 2;
            const float curve = h[at + 1] + h[at - 1] + h[at + Side] + h[at - Side] - 4 * h[at];
            const QVector3D n = QVector3D(-gx, -gy, 1).normalized();
            const float lambert = std::max(0.0f, QVector3D::dotProduct(n, light));
            const float spec = std::pow(std::max(0.0f, QVector3D::dotProduct(n, half)), 40.0f);
            // Light gathered where the surface curves: the shimmering net on the water.
            const float caustic = std::clamp(-curve * 5.5f, 0.0f, 1.0f);
            QVector3D c = f.colour[pixel] * (0.45f + 0.7f * lambert) +
                          QVector3D(90, 170, 200) * caustic * 0.55f + QVector3D(170, 225, 250) * spec * 0.8f;
            c = rim + (c - rim) * f.edge[pixel]; // the rim sinks into the ring's dark edge
            // Never lighter than pale blue: the software view keys white.
            const int red = std::clamp(qRound(c.x()), 0, 190);
            const int green = std::clamp(qRound(c.y()), 0, 235);
            const int blue = std::clamp(qRound(c.z()), 0, 255);
            const int a = qRound(255 * f.coverage[pixel]);
            line[x] = qRgba(red * a / 255, green * a / 255, blue * a / 255, a);
        }
    }
    return image;
}

} // namespace

QImage flowingWater(qreal loop) {
    // Whole numbers of periods over the loop, so that the last frame runs into the first.
    static constexpr int periods[Waves] = {-3, -1, 2, 2, -3, 4};
    static constexpr qreal offset[Waves] = {0, 0.6, 1.3, 0, 2.1, 0.4};
    Take take;
    for (int i = 0; i < Waves; ++i)
        take[i] = shifted(offset[i] + periods[i] * 2 * M_PI * loop);
    return render(take);
}

QImage swellingWater(qreal swell) {
    // Standing waves: each keeps its place and only rises and falls.
    const qreal s = M_PI * swell;
    Take take = {shifted(0.4, qCos(s)),     shifted(0.6, qCos(1.5 * s)),     shifted(1.3, qCos(2 * s + 0.5)),
                 shifted(0, qCos(s + 1.1)), shifted(2.1, qSin(2 * s + 0.3)), shifted(0.4, qCos(3 * s))};
    const auto second = shifted(2.0, 0.7 * qSin(s));
    take[0][0] += second[0];
    take[0][1] += second[1];
    return render(take);
}

} // namespace datagen::gate
