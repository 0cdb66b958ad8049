#pragma once

#include "widgets/KitArt.h"
#include "widgets/KitLogic.h"

#include <QPixmap>
#include <QWidget>

namespace ovs {

// The themed vertical scrollbar of the game's lists: an up arrow (Haut), a down arrow (Bas) and
// a thumb (Curseur) that runs along an invisible track between them.
class VerticalBarre : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 10; // 150 twips

    explicit VerticalBarre(QWidget* parent = nullptr);

    // Writing the value only stores it: the thumb moves at the next redraw.
    qint16 Value() const { return value_; }
    void setValue(qint16 value) { value_ = value; }
    qint16 Min() const { return min_; }
    void setMin(qint16 min);
    qint16 Max() const { return max_; }
    void setMax(qint16 max);

    // Where things stand, in twips from the control's top.
    ScrollbarGeometry Geometry() const;
    int ThumbTop() const { return thumbTop_; }
    // Share of the range the thumb shows, 0 to 1 (0 for an empty range).
    double Fraction() const { return ScrollbarGeometry::fraction(value_, min_, max_); }

    // Places the arrows and the thumb from the value and reports the value.
    void Redraw();

signals:
    // Raised by every redraw; a handler may change the value.
    void ValueChange(qint16& Value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Part { Surface, Haut, Bas };
    Part partAt(QPoint at) const;
    void step(int delta);
    void moveThumbTo(int yPixels);

    qint16 value_ = 0;
    qint16 min_ = 0;
    qint16 max_ = 100;
    int thumbTop_ = 0;
    Part pressed_ = Part::Surface;
    bool dragging_ = false;
    int dragColumn_ = 0;
    KeptPicture haut_;
    KeptPicture bas_;
    KeptPicture curseur_;
};

} // namespace ovs
