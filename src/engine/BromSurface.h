#pragma once

#include <QImage>
#include <QOpenGLFunctions>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;

namespace ovs {

class OpenGLBromEngine;
struct BromCommand;

// Where the engine's frames are drawn: textured quads modulated by a colour, blended by their alpha
// over a black picture, at the screen's resolution. OpenGL draws off screen and the picture is read
// back and painted as any other widget's: a window with an OpenGL widget in it would be composed
// again through OpenGL, whole, at every small repaint of any other control (the scrolling message
// line), which on a software rasteriser and a large screen costs far more than the gate itself.
class BromSurface : public QWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    BromSurface(const OpenGLBromEngine& engine, QWidget* parent);
    ~BromSurface() override;

    // A new frame to show.
    void frameRecorded();
    // The picture of the last frame, at the screen's resolution (drawn now if it is behind).
    const QImage& Frame();
    // Frames drawn by OpenGL so far.
    int FramesRendered() const { return rendered_; }

    // The engine's shaders, for a check that a context can draw.
    static const char* VertexShader();
    static const char* FragmentShader();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct TextSlot {
        GLuint texture = 0;
        int font = 0;
        QString text;
        QSize size;
        qreal dpr = 1;
        Qt::Alignment alignment;
        quint32 color = 0;
        quint64 used = 0;
    };

    bool makeCurrent();
    bool initialise();
    void render();
    void draw(const std::vector<BromCommand>& frame);
    void readBack(QSize device);
    void releaseGl();
    GLuint texture(int index);
    GLuint textTexture(const BromCommand& command);
    void upload(GLuint id, const QImage& rgba);

    const OpenGLBromEngine& engine_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOffscreenSurface> offscreen_;
    std::unique_ptr<QOpenGLFramebufferObject> target_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    bool failed_ = false;
    bool stale_ = true;
    QImage picture_;
    int rendered_ = 0;
    GLuint buffer_ = 0;
    qsizetype bufferBytes_ = 0;
    std::vector<GLuint> textures_;
    std::array<TextSlot, 4> texts_{};
    quint64 textUses_ = 0;
    std::vector<float> vertices_;
    int positionAt_ = -1;
    int texCoordAt_ = -1;
    int viewSizeAt_ = -1;
    int colorAt_ = -1;
};

} // namespace ovs
