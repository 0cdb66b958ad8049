/*
 * Draws the engine's shown frame with OpenGL into an offscreen framebuffer, reads it back into a
 * QImage and paints that image on the widget. frameRecorded marks the picture stale and asks for a
 * paint; Frame renders again when the picture is stale or when the widget's size or pixel ratio
 * has changed. The context, shader, vertex buffer and textures are made on first use; a failure to
 * set them up is kept, after which nothing renders and the widget paints black. Each loaded
 * texture is sent to the card on its first draw, and text boxes are drawn into a few reusable text
 * textures.
 */
#include "engine/BromSurface.h"

#include "engine/BromEngineGL.h"
#include "widgets/ShownPicture.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QPainter>

namespace ovs {

namespace {

// Each command adds four vertices, so command i starts at vertex i * 4 in the buffer.
constexpr int FloatsPerVertex = 4; // x, y, u, v

} // namespace

const char* BromSurface::VertexShader() {
    // Maps widget pixels to clip space: with viewSize 800 x 600, position (400, 0) becomes (0,
    // -1), so y 0 lands on the framebuffer's first row, which glReadPixels returns first.
    return "attribute highp vec2 position;\n"
           "attribute mediump vec2 texCoord;\n"
           "uniform highp vec2 viewSize;\n"
           "varying mediump vec2 uv;\n"
           "void main() {\n"
           "    uv = texCoord;\n"
           "    gl_Position = vec4(position.x * 2.0 / viewSize.x - 1.0, position.y * 2.0 / viewSize.y - 1.0,"
           " 0.0, 1.0);\n"
           "}\n";
}

const char* BromSurface::FragmentShader() {
    // Each texel is multiplied by the colour uniform; opaque white leaves it unchanged.
    return "uniform sampler2D picture;\n"
           "uniform lowp vec4 colour;\n"
           "varying mediump vec2 uv;\n"
           "void main() {\n"
           "    gl_FragColor = texture2D(picture, uv) * colour;\n"
           "}\n";
}

BromSurface::BromSurface(const OpenGLBromEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
    // paintEvent always covers the whole widget, with the frame or with black, so Qt need not
    // clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

BromSurface::~BromSurface() {
    releaseGl();
}

void BromSurface::frameRecorded() {
    // stale_ makes the next Frame render even when the size has not changed.
    stale_ = true;
    update();
}

const QImage& BromSurface::Frame() {
    const qreal dpr = devicePixelRatioF();
    // A 400 x 300 widget at ratio 1.5 needs a 600 x 450 picture. When render cannot draw, picture_
    // keeps what it held, which is null before the first successful render.
    if (stale_ || picture_.devicePixelRatio() != dpr ||
        picture_.size() != QSize(qRound(width() * dpr), qRound(height() * dpr)))
        render();
    return picture_;
}

void BromSurface::paintEvent(QPaintEvent*) {
    const QImage& frame = Frame();
    QPainter p(this);
    if (frame.isNull())
        p.fillRect(rect(), Qt::black);
    else
        DrawPixelForPixel(p, QPointF(0, 0), frame);
}

bool BromSurface::makeCurrent() {
    // A failure is kept: once the context or the shader fails, no later call tries again.
    if (failed_) return false;
    if (!context_) {
        context_ = std::make_unique<QOpenGLContext>();
        offscreen_ = std::make_unique<QOffscreenSurface>();
        failed_ = !context_->create();
        if (!failed_) {
            // The offscreen surface takes the format the context actually got, so that the two can
            // be made current together.
            offscreen_->setFormat(context_->format());
            offscreen_->create();
            failed_ = !offscreen_->isValid() || !context_->makeCurrent(offscreen_.get()) || !initialise();
        }
        return !failed_;
    }
    return context_->makeCurrent(offscreen_.get());
}

bool BromSurface::initialise() {
    // Needs the current context, which is why it runs only after makeCurrent succeeds.
    initializeOpenGLFunctions();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    program_->addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader());
    program_->addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader());
    if (!program_->link()) {
        program_.reset();
        return false;
    }
    positionAt_ = program_->attributeLocation("position");
    texCoordAt_ = program_->attributeLocation("texCoord");
    viewSizeAt_ = program_->uniformLocation("viewSize");
    colorAt_ = program_->uniformLocation("colour");
    program_->bind();
    // The sampler reads texture unit 0, the unit draw activates.
    program_->setUniformValue("picture", 0);
    program_->release();
    glGenBuffers(1, &buffer_);
    // With no bytes recorded, the first draw allocates the buffer with glBufferData.
    bufferBytes_ = 0;
    return true;
}

void BromSurface::releaseGl() {
    // GL objects belong to this context, so they can be deleted only while it is current; without
    // it there is nothing to delete.
    if (!context_ || failed_ || !context_->makeCurrent(offscreen_.get())) return;
    program_.reset();
    target_.reset();
    if (buffer_) glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    bufferBytes_ = 0;
    // An id of 0 is a texture that was never sent to the card.
    for (GLuint id : textures_)
        if (id) glDeleteTextures(1, &id);
    textures_.clear();
    for (TextSlot& slot : texts_) {
        if (slot.texture) glDeleteTextures(1, &slot.texture);
        slot = TextSlot{};
    }
    context_->doneCurrent();
}

void BromSurface::upload(GLuint id, const QImage& rgba) {
    glBindTexture(GL_TEXTURE_2D, id);
    // Linear filtering for scaled quads; clamping keeps edge texels from sampling the opposite
    // side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // RGBA rows are a multiple of 4 bytes, so no row padding arises.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.constBits());
}

GLuint BromSurface::texture(int index) {
    // The table grows as the engine loads textures; new entries are 0 until first drawn. Indices
    // start at 1, so texture 1 uses entry 0.
    if (textures_.size() < size_t(engine_.TextureCount()))
        textures_.resize(size_t(engine_.TextureCount()), 0);
    GLuint& id = textures_[size_t(index - 1)];
    if (!id) {
        glGenTextures(1, &id);
        upload(id, engine_.TextureImage(index));
    }
    return id;
}

// Text is drawn into a picture once, at the screen's resolution, and again only when it changes.
GLuint BromSurface::textTexture(const BromCommand& command) {
    const qreal dpr = devicePixelRatioF();
    // While it looks for a match, the loop also keeps the least recently used slot to replace;
    // with uses 5, 2 and 9, the slot at 2 is redrawn.
    TextSlot* slot = &texts_[0];
    for (TextSlot& candidate : texts_) {
        if (candidate.texture && candidate.font == command.font && candidate.text == command.text &&
            candidate.size == command.box.size() && candidate.dpr == dpr &&
            candidate.alignment == command.alignment && candidate.color == command.color) {
            // textUses_ rises on every hit and fill, so used orders the slots by last use.
            candidate.used = ++textUses_;
            return candidate.texture;
        }
        if (candidate.used < slot->used) slot = &candidate;
    }
    // A 200 x 40 box at ratio 1.5 becomes 300 x 60 pixels; the picture's pixel ratio lets the
    // painter keep working in box units.
    QImage picture(command.box.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(engine_.Font(command.font));
        p.setPen(QColor::fromRgba(command.color));
        // Drawn at the origin, because the quad places the box; the alignment acts within it.
        p.drawText(QRect(QPoint(0, 0), command.box.size()), int(command.alignment), command.text);
    }
    if (!slot->texture) glGenTextures(1, &slot->texture);
    // RGBA8888 gives the byte order upload declares as GL_RGBA, with straight alpha for blending
    // by source alpha.
    upload(slot->texture, picture.convertToFormat(QImage::Format_RGBA8888));
    slot->font = command.font;
    slot->text = command.text;
    slot->size = command.box.size();
    slot->dpr = dpr;
    slot->alignment = command.alignment;
    slot->color = command.color;
    slot->used = ++textUses_;
    return slot->texture;
}

void BromSurface::render() {
    // Cleared first, so a render that cannot draw is not tried again on every paint unless the
    // size or the ratio changes.
    stale_ = false;
    const qreal dpr = devicePixelRatioF();
    const QSize device(qRound(width() * dpr), qRound(height() * dpr));
    if (device.isEmpty() || !makeCurrent()) return;
    // The framebuffer is rebuilt only when the device size changes.
    if (!target_ || target_->size() != device) target_ = std::make_unique<QOpenGLFramebufferObject>(device);
    target_->bind();
    glViewport(0, 0, device.width(), device.height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw(engine_.ShownFrame());
    readBack(device);
    // Released only after readBack, which reads from the bound framebuffer.
    target_->release();
    picture_.setDevicePixelRatio(dpr);
    ++rendered_;
}

void BromSurface::readBack(QSize device) {
    // Straight into the picture the widget paints, rows top first (the shader draws upside down).
    const bool es = context_->isOpenGLES();
    // On little-endian machines, Format_RGB32 stores B, G, R, A, the order GL_BGRA writes; OpenGL
    // ES reads GL_RGBA into RGBX8888 instead.
    const QImage::Format format = es ? QImage::Format_RGBX8888 : QImage::Format_RGB32;
    if (picture_.size() != device || picture_.format() != format) picture_ = QImage(device, format);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, device.width(), device.height(), es ? GL_RGBA : GL_BGRA, GL_UNSIGNED_BYTE,
                 picture_.bits());
}

void BromSurface::draw(const std::vector<BromCommand>& frame) {
    // An empty frame leaves just the black clear.
    if (frame.empty() || !program_) return;

    // Reused between frames; clear keeps its capacity.
    vertices_.clear();
    for (const BromCommand& command : frame) {
        const QRectF& s = command.source;
        // Texture corners follow the same order as the quad corners, so each vertex pairs a
        // position with its texture point.
        const float uv[4][2] = {{float(s.left()), float(s.top())},
                                {float(s.right()), float(s.top())},
                                {float(s.left()), float(s.bottom())},
                                {float(s.right()), float(s.bottom())}};
        for (int k = 0; k < 4; ++k) {
            vertices_.push_back(float(command.corners[size_t(k)].x()));
            vertices_.push_back(float(command.corners[size_t(k)].y()));
            vertices_.push_back(uv[k][0]);
            vertices_.push_back(uv[k][1]);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const qsizetype bytes = qsizetype(vertices_.size() * sizeof(float));
    // The buffer grows only when a frame needs more bytes; smaller frames overwrite the start of
    // the one already allocated.
    if (bytes > bufferBytes_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices_.data(), GL_STREAM_DRAW);
        bufferBytes_ = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    }

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // By the source's alpha; the picture itself stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program_->bind();
    // Positions are in widget units while the viewport is in device pixels: at ratio 2 a 400-wide
    // widget has an 800-pixel viewport, and x 400 still maps to its right edge.
    program_->setUniformValue(viewSizeAt_, GLfloat(width()), GLfloat(height()));
    program_->enableAttributeArray(positionAt_);
    program_->enableAttributeArray(texCoordAt_);
    program_->setAttributeBuffer(positionAt_, GL_FLOAT, 0, 2, FloatsPerVertex * sizeof(float));
    program_->setAttributeBuffer(texCoordAt_, GL_FLOAT, 2 * sizeof(float), 2,
                                 FloatsPerVertex * sizeof(float));
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = 0; i < frame.size(); ++i) {
        const BromCommand& command = frame[i];
        glBindTexture(GL_TEXTURE_2D, command.texture ? texture(command.texture) : textTexture(command));
        // Text already carries its colour in its picture, so it is multiplied by opaque white.
        const QRgb c = command.texture ? command.color : 0xFFFFFFFFu;
        program_->setUniformValue(colorAt_, qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f,
                                  qAlpha(c) / 255.0f);
        glDrawArrays(GL_TRIANGLE_STRIP, GLint(i * 4), 4);
    }
    program_->disableAttributeArray(positionAt_);
    program_->disableAttributeArray(texCoordAt_);
    program_->release();
    // Unbinding and turning blending off keeps later drawing in this context from inheriting this
    // state.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisable(GL_BLEND);
}

} // namespace ovs
