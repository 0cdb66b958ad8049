/*
 * Draws the stock tile and keeps its properties. Each setter stores its value and calls changed(),
 * which empties the cached face so that the next paintEvent renders the whole tile once into a
 * pixmap at the screen's pixel ratio. render() stacks the state's background, the icon, the title
 * and quantity halves and the colour square. The logo picture is loaded again only when the icon
 * index differs from the one last loaded. A release counts as a click only when the click tracker
 * accepts it after its press and the tile is enabled.
 */
#include "widgets/StokcSelect.h"

#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"
#include "widgets/StockListLogic.h"
#include "widgets/TextFit.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace ovs {

namespace {

// A vertical gradient, blue when enabled and grey when disabled. The border rectangle is shrunk by
// one pixel so that its right and bottom lines fall inside the pixmap.
QPixmap drawnBackground(bool enabled) {
    QPixmap pixmap(StokcSelect::DefaultWidth, StokcSelect::TileHeight);
    QPainter p(&pixmap);
    QLinearGradient fill(0, 0, 0, pixmap.height());
    fill.setColorAt(0, enabled ? QColor(16, 58, 80) : QColor(28, 32, 36));
    fill.setColorAt(1, enabled ? QColor(5, 22, 34) : QColor(12, 14, 16));
    p.fillRect(pixmap.rect(), fill);
    p.setPen(enabled ? QColor(50, 170, 200) : QColor(60, 66, 72));
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

// A numbered roundel in place of a missing icon.
QPixmap drawnLogo(int index) {
    // A local copy of the size for the lambda, which captures by reference. The circle is inset 2
    // pixels, from 2 to 34 on a 36-pixel picture, so that its 1.5-pixel pen is not cut off.
    constexpr int IconSize = StokcSelect::IconSize;
    return DrawnPicture(IconSize, IconSize, [&](QPainter& p) {
        p.setPen(QPen(QColor(80, 210, 240), 1.5));
        p.setBrush(QColor(6, 30, 44));
        p.drawEllipse(QRectF(2, 2, IconSize - 4, IconSize - 4));
        p.setFont(GameFont(QStringLiteral("Neuropol X Free"), 9, true));
        p.drawText(QRect(0, 0, IconSize, IconSize), Qt::AlignCenter, QString::number(index));
    });
}

} // namespace

// The file name carries the index: index 3 asks for "Interface\Stock\Logos3.png", and when that
// file is missing it falls back to a roundel numbered 3.
QPixmap StokcSelect::Logo(int index) {
    return GamePicture(QStringLiteral("Interface\\Stock\\Logos%1.png").arg(index), QSize(IconSize, IconSize),
                       [index] { return drawnLogo(index); });
}

// One picture for each state, at the tile's default size; each state has its own drawn fallback.
QPixmap StokcSelect::Background(bool enabled) {
    return GamePicture(enabled ? QStringLiteral("Interface\\Stock\\EnaYes.png")
                               : QStringLiteral("Interface\\Stock\\EnaNo.png"),
                       QSize(DefaultWidth, TileHeight), [enabled] { return drawnBackground(enabled); });
}

// WA_OpaquePaintEvent holds because paintEvent covers every pixel with the face pixmap, so Qt need
// not clear the background first.
StokcSelect::StokcSelect(QWidget* parent) : OwnEnabled(parent) {
    resize(DefaultWidth, TileHeight);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A null face_ fails the size test in paintEvent, so the next paint renders the tile again.
void StokcSelect::changed() {
    face_ = QPixmap();
    update();
}

void StokcSelect::setTitle(const QString& title) {
    title_ = title;
    changed();
}

// The type is checked before anything is stored, so a false answer leaves the tile as it was. The
// title is replaced only when the type has one; otherwise the previous title stays.
bool StokcSelect::setTypeStock(int type) {
    if (!StockListLogic::IsIconType(type)) return false;
    if (const auto title = StockListLogic::TypeTitle(type)) title_ = *title;
    icon_ = StockListLogic::TypeIcon(type);
    typeStock_ = type;
    changed();
    return true;
}

void StokcSelect::setColorBox(const QColor& colour) {
    colorBox_ = colour;
    changed();
}

void StokcSelect::setQuant(const QString& quant) {
    quant_ = quant;
    changed();
}

// The fields are assigned directly rather than through the setters. The copy's own logo cache
// stays, and render() reloads the logo because logoIndex_ no longer matches icon_.
void StokcSelect::copyFrom(const StokcSelect& other) {
    description_ = other.description_;
    title_ = other.title_;
    typeStock_ = other.typeStock_;
    icon_ = other.icon_;
    colorBox_ = other.colorBox_;
    quant_ = other.quant_;
    tag_ = other.tag_;
    setEnabled(other.Enabled());
}

// The order matters: setTypeStock runs after setTitle, so a type that has a title overwrites
// "TITLE". A number is decoded as BGR: 0x0000FF gives QColor(255, 0, 0). When the key is absent,
// the square is blue.
void StokcSelect::ReadProperties(const QVariantMap& bag) {
    setTitle(bag.value(QStringLiteral("TITLE"), QString()).toString());
    setEnabled(bag.value(QStringLiteral("ENABLED"), true).toBool());
    setTypeStock(bag.value(QStringLiteral("TYPEES"), 0).toInt());
    setQuant(bag.value(QStringLiteral("QUANT"), QString()).toString());
    const QVariant colour = bag.value(QStringLiteral("COLORBOX"), QColor(0, 0, 255));
    setColorBox(colour.metaType().id() == QMetaType::QColor ? colour.value<QColor>()
                                                            : FromOleColor(colour.toUInt()));
}

// The colour is written as a QColor, which ReadProperties takes as it is. Description and tag are
// not written.
QVariantMap StokcSelect::WriteProperties() const {
    return {{QStringLiteral("TITLE"), title_},
            {QStringLiteral("ENABLED"), Enabled()},
            {QStringLiteral("TYPEES"), typeStock_},
            {QStringLiteral("QUANT"), quant_},
            {QStringLiteral("COLORBOX"), colorBox_}};
}

// At the screen's resolution, so that its text is sharp on a scaled screen.
QPixmap StokcSelect::render() const {
    // The size is in device pixels: 220 x 44 at a ratio of 1.5 gives 330 x 66. Setting the ratio
    // lets all the drawing below use widget coordinates.
    QPixmap pixmap(size() * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), Enabled() ? enabledBackground_.get() : disabledBackground_.get());
    // At the default height this is (44 - 36) / 2 = 4, so the icon stands at x 6, y 4.
    const int margin = (height() - IconSize) / 2;
    if (icon_ != StockListLogic::NoIcon) {
        // A disabled tile shows its icon at 45% opacity. The opacity is restored afterwards so
        // that the texts are drawn fully opaque.
        p.setOpacity(Enabled() ? 1.0 : 0.45);
        if (logoIndex_ != icon_) {
            logo_ = Logo(icon_);
            logoIndex_ = icon_;
        }
        p.drawPixmap(QRect(margin + 2, margin, IconSize, IconSize), logo_);
        p.setOpacity(1.0);
    }

    // At the default size, textLeft is 36 + 8 + 6 = 50, and the text rectangle is 220 - 50 - 14 -
    // 12 = 144 wide and 38 high.
    const int textLeft = IconSize + 2 * margin + 6;
    const int square = 14;
    const QRect text(textLeft, 3, width() - textLeft - square - 12, height() - 6);
    p.setFont(GameFont(QStringLiteral("Neuropol X Free"), 9, true));
    p.setPen(Enabled() ? QColor(225, 250, 255) : QColor(120, 130, 138));
    // The title takes the upper half of the text rectangle (19 pixels tall at the default height),
    // and the quantity takes the lower half.
    DrawFittedText(p, text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignLeft | Qt::AlignVCenter, title_);
    p.setFont(GameFont(QStringLiteral("Neuropol X Free"), 8.25));
    p.setPen(Enabled() ? QColor(110, 220, 245) : QColor(95, 104, 110));
    DrawFittedText(p, text.adjusted(0, text.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, quant_);

    // Shape1: the square, bordered in light blue on an enabled tile, in black on a disabled one.
    const QRectF box(width() - square - 8 + 0.5, (height() - square) / 2 + 0.5, square, square);
    // With antialiasing off, the half-pixel offsets put the 1-pixel border on whole pixels. At the
    // default size the box starts at 198.5, 15.5.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Enabled() ? QColor(128, 128, 255) : Qt::black, 1));
    p.setBrush(colorBox_);
    p.drawRect(box);
    return pixmap;
}

void StokcSelect::paintEvent(QPaintEvent*) {
    // The face is rendered again when it is null, when the widget's size changed, or when the tile
    // moved to a screen with another scale.
    if (face_.deviceIndependentSize() != QSizeF(size()) || face_.devicePixelRatio() != devicePixelRatioF())
        face_ = render();
    QPainter p(this);
    DrawPixelForPixel(p, QPointF(0, 0), face_);
}

void StokcSelect::resizeEvent(QResizeEvent*) {
    // Dropping the face here makes the next paint render at the new size.
    face_ = QPixmap();
}

void StokcSelect::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void StokcSelect::mouseReleaseEvent(QMouseEvent* event) {
    // TileClick is emitted only when the tracker pairs this release with its press and the tile is
    // enabled. Clicks on a disabled tile are swallowed.
    if (click_.release(this, event) && Enabled()) emit TileClick();
}

} // namespace ovs
