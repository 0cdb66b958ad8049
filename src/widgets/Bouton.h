#pragma once

#include "widgets/KitArt.h"

#include <QPixmap>
#include <QVariantMap>
#include <QWidget>
#include <array>

namespace ovs {

// The push button of every screen: a picture face with a caption, blue (Colorr 1) or red
// (Colorr 2), lit while the pointer is over it. Always 3000 x 555 twips.
class Bouton : public QWidget {
    Q_OBJECT
public:
    static constexpr int FaceWidth = 200;
    static constexpr int FaceHeight = 37;
    enum Face { blue_out, blue_in, red_out, red_in };

    explicit Bouton(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Colorr() const { return colorr_; }
    // 1 and 2 choose the theme's pointer-away face; other values are kept but change no face.
    void setColorr(int colorr);

    Face CurrentFace() const { return face_; }

    // The values a screen stores with a placed button: "Caption" and "Color".
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    // The face pictures, from the game folder or drawn when missing.
    static QPixmap FacePicture(Face face);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFace(Face face);
    void pointerAway();
    // The inner label: the caption's own area, centred; a press there clicks at once.
    QRect captionRect() const;

    QString caption_;
    int colorr_ = 1;
    Face face_ = blue_out;
    bool pressOnCaption_ = false;
    // The release that ends a double click: the double click was one click.
    bool secondRelease_ = false;
    std::array<KeptPicture, 4> faces_{
        KeptPicture([] { return FacePicture(blue_out); }), KeptPicture([] { return FacePicture(blue_in); }),
        KeptPicture([] { return FacePicture(red_out); }), KeptPicture([] { return FacePicture(red_in); })};
};

} // namespace ovs
