#pragma once

#include "engine/BromTypes.h"

#include <QRectF>
#include <QString>
#include <memory>

class QWidget;

namespace ovs {

// The drawing half of BromEngine: one device that draws 2D textured layers, sprites and text into
// one window, for the accelerated gate view. The game's main installs the OpenGL device; without
// it (tests, or a program without the platform) there is no device: D3DInit answers false and the
// gate is drawn by the software view.
//
// Textures are numbered from 1; 0 means none. Colours are &H00BBGGRR. A frame is everything drawn
// between D3DBeginFrame and D3DEndFrame; the window shows it from the end of the frame on.
class BromGraphics {
public:
    virtual ~BromGraphics() = default;

    // Makes the device for `window`, which it fills from the top left at width x height pixels.
    // False on any failure (no OpenGL on this display, a context that cannot be made), with
    // nothing shown.
    virtual bool D3DInit(QWidget* window, int width, int height, bool vsync) = 0;
    // Counts the frame and starts a black picture.
    void D3DBeginFrame();
    // The picture drawn since D3DBeginFrame goes on screen.
    virtual void D3DEndFrame() = 0;
    // Lets go of the window, the textures and the fonts.
    virtual void D3DShutdown() = 0;

    // A texture from a picture file (Windows-style path under the program folder or absolute), of
    // width x height texels (0 x 0: the file's own size); with `colorKey`, texels of exactly the
    // key colour are fully transparent. 0 when the file cannot be read.
    virtual int LoadTexture(const QString& path, int height, int width, bool colorKey, quint32 key) = 0;
    SpriteSheet LoadSpriteSheet(const QString& path, int height, int width, bool colorKey, quint32 key,
                                int columns, int rows, int gap);
    // The file at its own size, drawn as a height x width quad.
    TexturedLayer LoadLayer(const QString& path, int height, int width);
    virtual TextFont CreateTextFont(const QString& name, quint32 color, int size, bool bold, bool italic,
                                    bool underline) = 0;

    // `text` in the rectangle, placed by an alignment code (TextBoxAlignment); codes above 11
    // draw nothing.
    virtual void DrawTextBox(const TextFont& font, const QString& text, int left, int top, int right,
                             int bottom, int code) = 0;
    void DrawLayer(TexturedLayer& layer, int x, int y);
    // Frame (column, row) of the sheet, scaled by percents, turned by `angle` degrees about
    // (centreX, centreY), at (x, y), its colour multiplied by `color` at `alpha` percent. With a
    // texture, that texture is drawn with the sheet's frame geometry.
    void DrawSprite(SpriteSheet& sheet, int x, int y, int column, int row, int scaleX, int scaleY,
                    quint32 color, int alpha, int centreX, int centreY, double angle, int texture = 0);

    // Frames counted in the last window of just over a second.
    int FrameRate() const { return counter_.FrameRate(); }

    // Without the platform: no device.
    static std::unique_ptr<BromGraphics> makeDefault();

protected:
    virtual void beginFrame() = 0;
    // One quad of `texture` showing its part `source` (0 to 1 across the texture), modulated by
    // `color` (0xAARRGGBB).
    virtual void drawQuad(int texture, const BromQuad& corners, const QRectF& source, BromColor color) = 0;

private:
    FrameRateCounter counter_;
};

} // namespace ovs
