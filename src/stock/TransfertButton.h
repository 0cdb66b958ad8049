#pragma once

#include "widgets/KitArt.h"

#include <QPixmap>
#include <QWidget>

namespace ovs {

// The transfer arrow: a strip of four frames one above the other (arrow to the right, the same
// greyed, arrow to the left, the same greyed), moved so that one shows.
class TransfertButton : public OwnEnabled<QWidget> {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 40;  // 600 twips
    static constexpr int ButtonHeight = 29; // 435 twips

    explicit TransfertButton(QWidget* parent = nullptr);

    // The arrow's direction, 0 or 1. Writing it shows the matching frame.
    int Sens() const { return sens_; }
    void setSens(int sens);
    // Enabled (of OwnEnabled): writing it shows the matching frame; clicks need it.

    // The frame shown, 1 to 4, and the strip's shift in twips.
    int Frame() const { return frame_; }
    int StripOffset() const;

    // The four frames one above the other, from the game folder or drawn when missing.
    static QSize StripSize();
    static QPixmap Strip();

signals:
    void TransfertClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enabledChanged() override { chooseFrame(); }

private:
    void chooseFrame();

    int sens_ = 0;
    // Until Sens or Enabled is first written the strip rests on its last frame.
    int frame_ = 4;
    ClickTracker click_;
    KeptPicture strip_{Strip};
};

} // namespace ovs
