/*
 * Holds the parts of BromGraphics that every device shares: a device that does nothing, returned
 * by makeDefault, the frame count taken on each D3DBeginFrame, and the loading and drawing
 * helpers. The loading helpers call LoadTexture and keep the sizes as qint16. The drawing helpers
 * record where the item was last placed, build four corners and the part of the texture to show,
 * and hand them to the device's drawQuad.
 */
#include "engine/BromGraphics.h"

#include "runtime/mod_dodo.h"

namespace ovs {

namespace {

// No device: nothing starts and nothing draws.
class NoGraphics : public BromGraphics {
public:
    bool D3DInit(QWidget*, int, int, bool) override { return false; }
    void D3DEndFrame() override {}
    void D3DShutdown() override {}
    int LoadTexture(const QString&, int, int, bool, quint32) override { return 0; }
    TextFont CreateTextFont(const QString&, quint32, int, bool, bool, bool) override { return {}; }
    void DrawTextBox(const TextFont&, const QString&, int, int, int, int, int) override {}

protected:
    void beginFrame() override {}
    void drawQuad(int, const BromQuad&, const QRectF&, BromColor) override {}
};

} // namespace

std::unique_ptr<BromGraphics> BromGraphics::makeDefault() {
    return std::make_unique<NoGraphics>();
}

void BromGraphics::D3DBeginFrame() {
    // The frame is counted before the device's beginFrame, so every begun frame counts, whether or
    // not it reaches D3DEndFrame.
    counter_.CountFrame(GetTickCount());
    beginFrame();
}

SpriteSheet BromGraphics::LoadSpriteSheet(const QString& path, int height, int width, bool colorKey,
                                          quint32 key, int columns, int rows, int gap) {
    SpriteSheet sheet;
    sheet.texture = LoadTexture(path, height, width, colorKey, key);
    // Sizes are narrowed to qint16, so values outside its range wrap.
    sheet.height = qint16(height);
    sheet.width = qint16(width);
    sheet.columns = qint16(columns);
    sheet.rows = qint16(rows);
    sheet.gap = qint16(gap);
    return sheet;
}

TexturedLayer BromGraphics::LoadLayer(const QString& path, int height, int width) {
    TexturedLayer layer;
    // The file is loaded at its own size and without a colour key; height and width only size the
    // quad, so a 640 x 480 picture loaded as 240 x 320 is drawn at half size.
    layer.texture = LoadTexture(path, 0, 0, false, 0);
    layer.height = qint16(height);
    layer.width = qint16(width);
    return layer;
}

void BromGraphics::DrawLayer(TexturedLayer& layer, int x, int y) {
    layer.x = x;
    layer.y = y;
    // Corners go top left, top right, bottom left, bottom right; for x 10, y 20, width 100 and
    // height 50 that is (10,20), (110,20), (10,70), (110,70).
    const BromQuad corners{QPointF(x, y), QPointF(x + layer.width, y), QPointF(x, y + layer.height),
                           QPointF(x + layer.width, y + layer.height)};
    drawQuad(layer.texture, corners, QRectF(0, 0, 1, 1), OpaqueColor(0xFFFFFF));
}

void BromGraphics::DrawSprite(SpriteSheet& sheet, int x, int y, int column, int row, int scaleX, int scaleY,
                              quint32 color, int alpha, int centreX, int centreY, double angle, int texture) {
    sheet.lastX = x;
    sheet.lastY = y;
    // The position is kept even when nothing is drawn, and a sheet with no size returns before it
    // is divided by.
    if (sheet.width <= 0 || sheet.height <= 0) return;
    const QRect frame = sheet.frame(column, row);
    // Texels become fractions of the sheet: in a 256-wide sheet, a frame at x 64 that is 32 wide
    // gives left 0.25 and width 0.125.
    const QRectF source(double(frame.x()) / sheet.width, double(frame.y()) / sheet.height,
                        double(frame.width()) / sheet.width, double(frame.height()) / sheet.height);
    const BromQuad corners = SpriteCorners(frame.size(), scaleX / 100.0, scaleY / 100.0,
                                           QPointF(centreX, centreY), angle, QPointF(x, y));
    // A texture passed in is cut with the sheet's fractions, so it lines up only if it has the
    // sheet's layout.
    drawQuad(texture ? texture : sheet.texture, corners, source, BlendColor(color, alpha));
}

} // namespace ovs
