#pragma once

#include "gate/DialDeviceAnimation.h"

#include <QHash>
#include <QImage>
#include <QWidget>

namespace ovs {

// The dial device glyph_dhd: a picture of the device into which each locked glyph flies and stays.
// The flight is its DialDeviceAnimation's; this draws it.
class GlyphDhd : public QWidget, public DialDeviceCanvas {
    Q_OBJECT
public:
    static constexpr QSize Size{405, 227};

    explicit GlyphDhd(QWidget* parent = nullptr);

    DialDeviceAnimation& device() { return device_; }
    void loadchevron(qint16 n) { device_.loadchevron(n); }
    void UserControl_Initialize() { device_.UserControl_Initialize(); }
    void EngageGate(qint16 n) { device_.EngageGate(n); }

    // What the device shows now.
    QImage Picture() const;

    // The dim (mod2) or bright (mod1) picture of glyph n (1 to 36), black made see-through.
    static QString GlyphFile(int n, bool bright);

    void resetBackground() override;
    void saveScratch() override;
    void drawGlyph(int n, bool bright, QPointF centre, double divisor) override;
    void keepGlyph() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& glyph(int n, bool bright);
    void paintGlyph(QPainter& p) const;

    DialDeviceAnimation device_{*this};
    QImage PicReset;
    QImage background_;
    QHash<int, QImage> glyphs_;
    // The glyph drawn over the background; none while n is 0.
    struct Moving {
        int n = 0;
        bool bright = false;
        QPointF centre;
        double divisor = 1;
    } moving_;
};

} // namespace ovs
