#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <array>
#include <memory>
#include <vector>

class QOpenGLShaderProgram;

namespace ovs {

class OpenGLBromEngine;
struct BromCommand;

// The OpenGL widget the engine's frames are painted in: textured quads modulated by a colour,
// blended by their alpha over a black picture.
class BromSurface : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    BromSurface(const OpenGLBromEngine& engine, QWidget* parent);
    ~BromSurface() override;

    // The engine's shaders, for a check that a context can draw.
    static const char* VertexShader();
    static const char* FragmentShader();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    struct TextSlot {
        GLuint texture = 0;
        int font = 0;
        QString text;
        QSize size;
        Qt::Alignment alignment;
        quint32 color = 0;
        quint64 used = 0;
    };

    void releaseGl();
    GLuint texture(int index);
    GLuint textTexture(const BromCommand& command);
    void upload(GLuint id, const QImage& rgba);

    const OpenGLBromEngine& engine_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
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
