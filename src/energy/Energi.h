#pragma once

#include "energy/EnergyBar.h"
#include "widgets/KitArt.h"

#include <QWidget>

namespace ovs {

// The city's energy bar (Power on the main screen): 75 slanted lines, 45 twips apart, and the
// percentage label Elbl at the right end. Always 5475 x 525 twips.
class Energi : public QWidget {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 5475;
    static constexpr int HeightTwips = 525;
    static constexpr QSize GlassSize{365, 35};

    explicit Energi(QWidget* parent = nullptr);

    EnergyBar& Bar() { return bar_; }
    double Energie() const { return bar_.Energie(); }
    void setEnergie(double value) { bar_.setEnergie(value); }
    QString ElblText() const { return bar_.LabelText(); }

    // The bar's glass, or a drawn one when the picture is missing.
    static QPixmap Glass();
    // Where line `line` stands: its foot, in pixels of the bar.
    static QPoint LineFoot(int line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EnergyBar bar_;
    KeptPicture glass_{Glass};
};

} // namespace ovs
