#pragma once

#include "engine/BromGraphics.h"

#include <QBitArray>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <memory>
#include <vector>

namespace ovs {

class BromSurface;

// One thing a frame draws, as the device keeps it until the window paints.
struct BromCommand {
    // A quad of a texture (from 1), or a text box (texture 0).
    int texture = 0;
    BromQuad corners{};
    QRectF source;
    BromColor color = 0;
    int font = 0;
    QString text;
    QRect box;
    Qt::Alignment alignment;
};

// The drawing half of BromEngine on OpenGL. Pictures are read and colour-keyed when loaded, and
// again for the graphics card on the first frame that draws them, which keeps them: the engine keeps
// only which of their texels show. A frame is recorded between
// D3DBeginFrame and D3DEndFrame and drawn by the surface laid over the window (BromSurface) when the
// window next paints, at the screen's resolution; recording reuses its storage, so a frame
// allocates nothing.
class OpenGLBromEngine final : public BromGraphics {
public:
    OpenGLBromEngine();
    ~OpenGLBromEngine() override;

    bool D3DInit(QWidget* window, int width, int height, bool vsync) override;
    void D3DEndFrame() override;
    void D3DShutdown() override;
    int LoadTexture(const QString& path, int height, int width, bool colorKey, quint32 key) override;
    TextFont CreateTextFont(const QString& name, quint32 color, int size, bool bold, bool italic,
                            bool underline) override;
    void DrawTextBox(const TextFont& font, const QString& text, int left, int top, int right, int bottom,
                     int code) override;

    // What the surface paints.
    const std::vector<BromCommand>& ShownFrame() const { return shown_; }
    // A texture's picture (RGBA, 8 bits a channel), read again from its file for the graphics card,
    // which keeps it from then on; transparent when the file no longer gives it.
    QImage TextureImage(int texture) const;
    int TextureCount() const { return int(textures_.size()); }
    const QFont& Font(int font) const { return fonts_[size_t(font - 1)]; }

protected:
    void beginFrame() override;
    void drawQuad(int texture, const BromQuad& corners, const QRectF& source, BromColor color) override;

private:
    struct Texture {
        // How the picture was loaded, to load it again.
        QString path;
        QSize asked;
        bool colorKey = false;
        quint32 key = 0;
        QSize size;
        // Which texels are not fully transparent, row by row.
        QBitArray shows;
        // Parts drawn so far, and the part of each that is not fully transparent (fractions of the
        // texture; empty when nothing shows).
        std::vector<std::pair<QRectF, QRectF>> visible;
    };
    const QRectF& visiblePart(Texture& texture, const QRectF& source);
    static QImage texturePicture(const Texture& texture);

    std::vector<Texture> textures_;
    std::vector<QFont> fonts_;
    std::vector<BromCommand> recording_;
    std::vector<BromCommand> shown_;
    QPointer<BromSurface> surface_;
};

// The game's graphics device, installed by main.
std::unique_ptr<BromGraphics> MakeOpenGLBromEngine();

// Whether this display can draw with OpenGL: not on the offscreen platform, and only when a
// context can be made and the engine's shader built in it. Asked once.
bool OpenGLAvailable();

} // namespace ovs
