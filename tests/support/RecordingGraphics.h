#pragma once

#include "engine/BromGraphics.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace ovs::test {

// A graphics device that draws nothing and writes down each frame of the gate view, one word per
// layer: "ring", "vortex 2,1" (column, row), "shield 20" (percent), "chevron 3", "glyph 12",
// "text Framerate : 0".
class RecordingGraphics : public BromGraphics {
public:
    bool D3DInit(QWidget*, int, int, bool) override { return true; }
    void D3DEndFrame() override {
        ++frameCount;
        if (record) frames << current.join(' ');
    }
    void D3DShutdown() override {}
    int LoadTexture(const QString& path, int, int, bool, quint32) override {
        if (!missing.isEmpty() && path.endsWith(missing)) return 0;
        files << path.section(QStringLiteral("OrbaLune\\"), 1);
        return int(files.size());
    }
    TextFont CreateTextFont(const QString&, quint32 color, int, bool, bool, bool) override {
        return TextFont{1, OpaqueColor(color)};
    }
    void DrawTextBox(const TextFont&, const QString& text, int, int, int, int, int) override {
        if (!record) return;
        current << QStringLiteral("text ") + text;
    }

    // A file that fails to load (the end of its path).
    QString missing;
    // Files loaded, under the gate's folder.
    QStringList files;
    QStringList current;
    QStringList frames;
    // Off: frames are counted, not written down (for long games).
    bool record = true;
    int frameCount = 0;
    // Runs at each quad, inside the frame.
    std::function<void()> whileDrawing;

protected:
    void beginFrame() override { current.clear(); }
    void drawQuad(int texture, const BromQuad& corners, const QRectF& source, BromColor color) override {
        if (whileDrawing) whileDrawing();
        if (!record) return;
        const QString& file = files[texture - 1];
        if (file == QLatin1String("Orbalune.tga"))
            current << QStringLiteral("ring");
        else if (file == QLatin1String("Vortex.tga"))
            current << QStringLiteral("vortex %1,%2")
                           .arg(int(source.x() * 7 + 1.5))
                           .arg(int(source.y() * 2 + 1.5));
        else if (file == QLatin1String("Shield.tga"))
            current << QStringLiteral("shield %1").arg(qRound(qAlpha(color) / 2.55));
        else if (file.startsWith(QLatin1String("Chevron")))
            current << QStringLiteral("chevron ") + file.mid(10).chopped(4);
        else
            current << QStringLiteral("glyph ") + file.mid(7).chopped(5);
        EXPECT_EQ(corners[0], QPointF(0, 0)) << file.toStdString();
    }
};

} // namespace ovs::test
