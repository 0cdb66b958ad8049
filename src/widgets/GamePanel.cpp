/*
 * Base of the main screen's panels: a fixed-size widget that paints a background picture kept by
 * KeptPicture, which calls Background. Background goes through GamePicture with the panel's own
 * size, so a missing file or one of another size gives the drawn plate, with each listed control
 * area outlined. The add helpers create named child labels with a place and a font; the title and
 * the reading add an alignment and a style sheet on top.
 */
#include "widgets/GamePanel.h"

#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"

#include <QLabel>
#include <QPainter>

namespace ovs {

GamePanel::GamePanel(QWidget* parent, QSize size, const char* picture, std::vector<QRect> outlined)
    : QWidget(parent), picture_(QString::fromLatin1(picture)), outlined_(std::move(outlined)) {
    // Qt does not clear the panel before paintEvent; the background is drawn over the whole of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
}

QPixmap GamePanel::Background() const {
    return GamePicture(picture_, size(), [this] {
        QPixmap pixmap(size());
        pixmap.fill(QColor(4, 16, 28));
        QPainter p(&pixmap);
        p.setPen(QColor(30, 110, 130));
        for (const QRect& area : outlined_)
            p.drawRect(area.adjusted(-4, -4, 3, 3));
        return pixmap;
    });
}

QLabel* GamePanel::addLabel(const char* name, const QString& text, const QRect& area, const QFont& font) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(area);
    label->setFont(font);
    return label;
}

QLabel* GamePanel::addTitle(const char* name, const QString& text, const QRect& area) {
    QLabel* title = addLabel(name, text, area, GameFont(QStringLiteral("Neuropol X Free"), 20.25, true));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #dff8ff; background: transparent;"));
    return title;
}

QLabel* GamePanel::addReading(const char* name, const QRect& area) {
    QLabel* reading = addLabel(name, QString(), area, GameFont(QStringLiteral("Neuropol X Free"), 9.75));
    reading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reading->setWordWrap(true);
    // Black, with the room's picture faintly behind.
    reading->setStyleSheet(QStringLiteral(
        "color: #e0e0e0; background: rgba(0, 0, 0, 185); border: 1px solid #2fa3bf; padding: 9px 12px;"));
    return reading;
}

void GamePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(0, 0), background_.get());
}

} // namespace ovs
