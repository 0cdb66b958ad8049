#pragma once

#include "widgets/KitArt.h"

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

class QFont;
class QLabel;

namespace ovs {

// A panel of the main screen that fills its place and draws its own picture from the game folder;
// without the picture, a dark plate with the controls' places outlined.
class GamePanel : public QWidget {
    Q_OBJECT
public:
    // The picture the panel shows.
    QPixmap Background() const;

protected:
    GamePanel(QWidget* parent, QSize size, const char* picture, std::vector<QRect> outlined);
    // A label of the panel, named, placed and in its font.
    QLabel* addLabel(const char* name, const QString& text, const QRect& area, const QFont& font);
    // The panel's title, large and centred on the title plate of its picture.
    QLabel* addTitle(const char* name, const QString& text, const QRect& area);
    // A bordered text of several lines, light grey on black, that wraps.
    QLabel* addReading(const char* name, const QRect& area);
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    std::vector<QRect> outlined_;
    KeptPicture background_{[this] { return Background(); }};
};

} // namespace ovs
