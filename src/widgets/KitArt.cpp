#include "widgets/KitArt.h"

#include "runtime/Paths.h"
#include "runtime/Twips.h"
#include "widgets/ShownPicture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <future>
#include <map>

namespace ovs {

namespace {

// The pictures being read ahead, by their path.
std::map<QString, std::future<QImage>>& readAhead() {
    static std::map<QString, std::future<QImage>> reading;
    return reading;
}

// The picture read ahead from `path`, once read; null when none was.
QImage takeReadAhead(const QString& path) {
    const auto it = readAhead().find(path);
    if (it == readAhead().end()) return {};
    // get() waits for the worker thread if it is still reading; erasing the entry means each
    // read-ahead is used at most once.
    QImage image = it->second.get();
    readAhead().erase(it);
    return image;
}

// The key changes with the file, so a picture rewritten by the generator is read again.
QString pictureKey(const QString& windowsPath, const QFileInfo& file) {
    return file.exists() ? QStringLiteral("game:%1:%2:%3")
                               .arg(file.filePath())
                               .arg(file.lastModified().toMSecsSinceEpoch())
                               .arg(file.size())
                         : QStringLiteral("drawn:") + windowsPath.toLower();
}

} // namespace

void ReadPicturesAhead(const QStringList& windowsPaths) {
    for (const QString& windowsPath : windowsPaths) {
        const QString path = GamePath(windowsPath);
        const QFileInfo file(path);
        QPixmap cached;
        // Skips paths already being read, files that do not exist and pictures already cached
        // under their current key.
        if (readAhead().count(path) || !file.exists() ||
            QPixmapCache::find(pictureKey(windowsPath, file), &cached))
            continue;
        readAhead().emplace(path, std::async(std::launch::async, [path] { return ReadPicture(path); }));
    }
}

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
    const QString key = pictureKey(windowsPath, file);
    QPixmap pixmap;
    // Taken before the cache lookup, so an entry read ahead is removed from the map even when the
    // cache answers.
    const QImage readEarlier = takeReadAhead(path);
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    if (file.exists()) pixmap = QPixmap::fromImage(readEarlier.isNull() ? ReadPicture(path) : readEarlier);
    if (!pixmap.isNull() && pixmap.size() != size) {
        qWarning("%s",
                 qUtf8Printable(
                     QCoreApplication::translate(
                         "ovs::KitArt",
                         "%1 mesure %2 x %3, le jeu le dessine en %4 x %5 : une image simple le remplace")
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
    // The same offset causes no repaint.
    if (offset == offset_) return;
    offset_ = offset;
    update();
}

void SpriteWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(Px(offset_.x()), Px(offset_.y())), sheet_.get());
}

} // namespace ovs
