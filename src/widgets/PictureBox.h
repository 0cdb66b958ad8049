#pragma once

#include "widgets/KitArt.h"

#include <QPixmap>
#include <QWidget>

namespace ovs {

// A panel that shows one picture at its natural size and carries child controls, with the pointer
// moves over it reported (the forms' picture boxes).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

signals:
    void MouseMove(QPoint position);
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    ClickTracker click_;
};

// An invisible area of a picture that reacts to the pointer (the forms' image hot spots).
class HotArea : public PictureBox {
    Q_OBJECT
public:
    using PictureBox::PictureBox;
};

} // namespace ovs
