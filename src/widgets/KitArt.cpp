#include "widgets/KitArt.h"

#include "runtime/Paths.h"
#include "runtime/Twips.h"
#include "widgets/ShownPicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QCoreApplication>

namespace ovs {

QImage ReadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // A language's own picture that cannot be read gives way to the French one.
    if (image.isNull())
        if (const QString french = FrenchFileOf(path); !french.isEmpty()) return ReadPicture(french);
    return image;
}

QPixmap DrawnPicture(int width, int height, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

QPixmap GamePicture(const QString& windowsPath, QSize size, const std::function<QPixmap()>& standIn) {
    const QString path = GamePath(windowsPath);
    const QFileInfo file(path);
    // The key changes with the file, so a picture rewritten by the generator is read again.
    const QString key = file.exists() ? QStringLiteral("game:%1:%2:%3")
                                            .arg(path)
                                            .arg(file.lastModified().toMSecsSinceEpoch())
                                            .arg(file.size())
                                      : QStringLiteral("drawn:") + windowsPath.toLower();
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    if (file.exists()) pixmap = QPixmap::fromImage(ReadPicture(path));
    if (!pixmap.isNull() && pixmap.size() != size) {
        qWarning("%s", qUtf8Printable(QCoreApplication::translate(
                           "ovs::KitArt", "%1 mesure %2 x %3, le jeu le dessine en %4 x %5 : une image simple le remplace")
                           .arg(path)
                           .arg(pixmap.width())
                           .arg(pixmap.height())
                           .arg(size.width())
                           .arg(size.height())));
        pixmap = QPixmap();
    }
    if (pixmap.isNull()) pixmap = standIn();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

SpriteWindow::SpriteWindow(int widthTwips, int heightTwips, std::function<QPixmap()> sheet, QWidget* parent)
    : OwnEnabled(parent), sheet_(std::move(sheet)) {
    setFixedSize(Px(widthTwips), Px(heightTwips));
}

void SpriteWindow::showCell(QPoint offset) {
    if (offset == offset_) return;
    offset_ = offset;
    update();
}

void SpriteWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(Px(offset_.x()), Px(offset_.y())), sheet_.get());
}

} // namespace ovs
