#pragma once

#include "energy/ZarudizGenerator.h"
#include "widgets/KitArt.h"

#include <QPixmap>
#include <QWidget>

namespace ovs {

// A zarudiz generator's gauge: the integrity column on the left, the output column on the right,
// the cursor the player drags to set the activity, and the status label underneath. Always
// 495 x 2625 twips; the generator it shows runs on the gauge's own 100 ms clock, which may run only
// while the gauge is Enabled (false at creation: the plant's launch enables it).
class JaugeOVS : public OwnEnabled<QWidget> {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 495;
    static constexpr int HeightTwips = 2625;
    static constexpr QSize FrameSize{33, 175};
    static constexpr QSize CursorSize{18, 8};

    explicit JaugeOVS(QWidget* parent = nullptr);

    ZarudizGenerator& Generator() { return generator_; }

    void setEnergie(int value) { generator_.setEnergie(value); }
    void setActive(int value) { generator_.setActive(value); }
    void setIntegrity(float value) { generator_.setIntegrity(value); }
    void setSecurity(bool security) { generator_.setSecurity(security); }
    bool Security() const { return generator_.Security(); }
    float Integrity() { return generator_.Integrity(); }
    int Energie() { return generator_.Energie(); }
    int Active() { return generator_.Active(); }
    void setSav_Active(int value) { generator_.setSav_Active(value); }
    int Puissance() { return generator_.Puissance(); }
    void Main_Refresh() { generator_.Main_Refresh(); }

    // The frame Cadre1 (safety on) or Cadre2 (off), and the cursor; drawn ones when missing.
    static QPixmap Cadre(int cadre);
    static QPixmap Curseur();

    // Where the cursor and the lines stand, in pixels of the gauge.
    static QPoint CursorPosition(double topTwips);
    static int IntegrityLineY(int line);
    static int PowerLineY(int line);

signals:
    void SendMessages(const QString& message);

protected:
    void enabledChanged() override { generator_.setEnabled(Enabled()); }
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Hands the pointer's place to the generator, and returns it in twips.
    QPointF pointer(const QMouseEvent* event);

    ZarudizGenerator generator_;
    KeptPicture cadre1_{[] { return Cadre(1); }};
    KeptPicture cadre2_{[] { return Cadre(2); }};
    KeptPicture curseur_{Curseur};
};

} // namespace ovs
