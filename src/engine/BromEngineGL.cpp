/*
 * Draws the game's 2D scene through OpenGL on a BromSurface widget laid over the game window.
 * Textures are loaded from files, with an optional colour key made transparent, and each keeps one
 * bit per texel for whether that texel shows. Draw calls only record BromCommands. D3DEndFrame
 * swaps the recorded list into the shown one and tells the surface that a frame is ready. Textures
 * and fonts are numbered from 1 in load order, and D3DShutdown drops both lists together with the
 * surface.
 */
#include "engine/BromEngineGL.h"

#include "engine/BromSurface.h"
#include "engine/TgaFile.h"
#include "runtime/Paths.h"
#include "widgets/GameFonts.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QWidget>

namespace ovs {

namespace {

// Needs a context and an offscreen surface made current, and needs the surface's own two shaders
// to compile and link.
bool canDraw() {
    const QString platform = QGuiApplication::platformName();
    // Showing an OpenGL widget on these platforms brings the program down.
    if (platform.isEmpty() || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
    bool built = false;
    {
        // The program lives in its own block, so it is destroyed while the context is still
        // current.
        QOpenGLShaderProgram program;
        built = program.addShaderFromSourceCode(QOpenGLShader::Vertex, BromSurface::VertexShader()) &&
                program.addShaderFromSourceCode(QOpenGLShader::Fragment, BromSurface::FragmentShader()) &&
                program.link();
    }
    context.doneCurrent();
    return built;
}

// Through Qt's image plugins (TGA comes with qt6-image-formats-plugins); without that plugin, the
// game's own TGA reader.
QImage readPicture(const QString& path) {
    const QString file = NativePath(path);
    QImage image(file);
    if (image.isNull() && file.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive)) image = ReadTga(file);
    return image;
}

} // namespace

// A texture's picture as its file and its loading settings give it.
QImage OpenGLBromEngine::texturePicture(const Texture& texture) {
    QImage image = readPicture(texture.path);
    if (image.isNull()) return image;
    // Only colour-keyed textures are scaled to the asked size, and only when one was asked;
    // FastTransformation blends no texels, so keyed texels keep their exact colour.
    if (texture.colorKey) {
        if (!texture.asked.isEmpty() && image.size() != texture.asked)
            image = image.scaled(texture.asked, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Texels are compared with the key made opaque; a match becomes 0, fully transparent
        // black.
        const QRgb transparent = OpaqueColor(texture.key);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == transparent) line[x] = 0;
        }
    }
    // Always RGBA8888, whose fourth byte per texel is the alpha that LoadTexture reads.
    return image.convertToFormat(QImage::Format_RGBA8888);
}

bool OpenGLAvailable() {
    // Probed at the first call only; every later call returns that answer.
    static const bool available = canDraw();
    return available;
}

OpenGLBromEngine::OpenGLBromEngine() = default;

// The surface belongs to its window, which goes first.
OpenGLBromEngine::~OpenGLBromEngine() = default;

bool OpenGLBromEngine::D3DInit(QWidget* window, int width, int height, bool) {
    // A previous surface, with all textures and fonts, is dropped first, so a new init starts
    // empty.
    D3DShutdown();
    if (!window || !OpenGLAvailable()) return false;
    surface_ = new BromSurface(*this, window);
    surface_->setObjectName(QStringLiteral("BromSurface"));
    // Mouse events pass through the surface to the window under it.
    surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface_->setGeometry(0, 0, width, height);
    surface_->show();
    return true;
}

void OpenGLBromEngine::D3DShutdown() {
    delete surface_.data();
    surface_ = nullptr;
    textures_.clear();
    fonts_.clear();
    recording_.clear();
    shown_.clear();
}

void OpenGLBromEngine::beginFrame() {
    recording_.clear();
}

void OpenGLBromEngine::D3DEndFrame() {
    // The finished list becomes shown_; the old shown list goes to recording_, which beginFrame
    // clears.
    std::swap(recording_, shown_);
    if (surface_) surface_->frameRecorded();
}

int OpenGLBromEngine::LoadTexture(const QString& path, int height, int width, bool colorKey, quint32 key) {
    // QSize takes the width first, while this call receives the height first.
    Texture texture{path, QSize(width, height), colorKey, key, {}, {}, {}};
    const QImage image = texturePicture(texture);
    // 0 means failure. Otherwise the number is the list size after push_back: the first texture is
    // 1, at textures_[0].
    if (image.isNull()) return 0;
    texture.size = image.size();
    texture.shows = QBitArray(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (line[4 * x + 3] != 0) texture.shows.setBit(y * image.width() + x);
    }
    textures_.push_back(std::move(texture));
    return int(textures_.size());
}

QImage OpenGLBromEngine::TextureImage(int texture) const {
    // Unchecked: texture must be a number that LoadTexture returned since the last shutdown.
    const Texture& t = textures_[size_t(texture - 1)];
    QImage image = texturePicture(t);
    // The file is read again; if it now gives another size or nothing, the result is a transparent
    // picture of the loaded size.
    if (image.size() != t.size) {
        image = QImage(t.size, QImage::Format_RGBA8888);
        image.fill(Qt::transparent);
    }
    return image;
}

TextFont OpenGLBromEngine::CreateTextFont(const QString& name, quint32 color, int size, bool bold,
                                          bool italic, bool underline) {
    QFont font = GameFont(name, size, bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    fonts_.push_back(font);
    return TextFont{int(fonts_.size()), OpaqueColor(color)};
}

void OpenGLBromEngine::DrawTextBox(const TextFont& font, const QString& text, int left, int top, int right,
                                   int bottom, int code) {
    const std::optional<Qt::Alignment> alignment = TextBoxAlignment(code);
    // An unknown alignment code, a font number out of range, or an empty or inverted box draws
    // nothing.
    if (!alignment || font.font < 1 || font.font > int(fonts_.size()) || right <= left || bottom <= top)
        return;
    BromCommand command;
    command.corners = {QPointF(left, top), QPointF(right, top), QPointF(left, bottom),
                       QPointF(right, bottom)};
    command.source = QRectF(0, 0, 1, 1);
    command.color = font.color;
    command.font = font.font;
    command.text = text;
    command.box = QRect(left, top, right - left, bottom - top);
    command.alignment = *alignment;
    recording_.push_back(command);
}

void OpenGLBromEngine::drawQuad(int texture, const BromQuad& corners, const QRectF& source, BromColor color) {
    if (texture < 1 || texture > int(textures_.size())) return;
    // Fully transparent texels change nothing: only the part around the others is drawn, which
    // for the lights and highlights of the gate is a small part of their full-size textures.
    const QRectF& part = visiblePart(textures_[size_t(texture - 1)], source);
    // A wholly transparent part records nothing; an empty source also stops the divisions below
    // from dividing by zero.
    if (part.isEmpty() || source.isEmpty()) return;
    // The part in the source's own 0..1 space. For example, source (0.5, 0, 0.5, 1) with part
    // (0.75, 0.25, 0.125, 0.5) gives (0.5, 0.25, 0.25, 0.5).
    const QRectF within((part.x() - source.x()) / source.width(), (part.y() - source.y()) / source.height(),
                        part.width() / source.width(), part.height() / source.height());
    BromCommand command;
    command.texture = texture;
    command.corners = PartOfQuad(corners, within);
    command.source = part;
    command.color = color;
    recording_.push_back(command);
}

const QRectF& OpenGLBromEngine::visiblePart(Texture& texture, const QRectF& source) {
    // Results are cached per source rectangle, matched exactly, so a repeated draw skips the scan.
    for (const auto& [drawn, visible] : texture.visible)
        if (drawn == source) return visible;
    const QSize size = texture.size;
    // The 0..1 source is rounded to texels and cut to the texture. For example, (0.5, 0, 0.25, 1)
    // on a 64 × 32 texture gives x 32..47 and y 0..31.
    const QRect texels = QRect(qRound(source.x() * size.width()), qRound(source.y() * size.height()),
                               qRound(source.width() * size.width()), qRound(source.height() * size.height()))
                             .intersected(QRect(QPoint(0, 0), size));
    // The bounds start inverted, so if no texel shows, left stays past right and visible stays
    // empty.
    int left = texels.right() + 1, right = texels.left() - 1, top = texels.bottom() + 1,
        bottom = texels.top() - 1;
    for (int y = texels.top(); y <= texels.bottom(); ++y) {
        for (int x = texels.left(); x <= texels.right(); ++x)
            if (texture.shows.testBit(y * size.width() + x)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    QRectF visible;
    if (left <= right) {
        // One texel more around, for what filtering takes from beyond the edge.
        const QRect kept =
            QRect(QPoint(left - 1, top - 1), QPoint(right + 1, bottom + 1)).intersected(texels);
        visible = QRectF(double(kept.x()) / size.width(), double(kept.y()) / size.height(),
                         double(kept.width()) / size.width(), double(kept.height()) / size.height());
    }
    texture.visible.emplace_back(source, visible);
    return texture.visible.back().second;
}

std::unique_ptr<BromGraphics> MakeOpenGLBromEngine() {
    return std::make_unique<OpenGLBromEngine>();
}

} // namespace ovs
