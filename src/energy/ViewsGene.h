#pragma once

#include "energy/GeneratorIndicator.h"
#include "widgets/KitArt.h"

#include <QWidget>
#include <array>

namespace ovs {

// A generator's indicator on the energy panel: a turning core that spins faster the more active
// its generator is; a click on it lets the player stop the generator.
class ViewsGene : public QWidget {
    Q_OBJECT
public:
    static constexpr int Size = 80;
    // A screen shows no more than this many frames a second: a faster indicator is redrawn at
    // this pace (its frames still advance at its own).
    static constexpr int RepaintMs = 33;

    explicit ViewsGene(QWidget* parent = nullptr);

    GeneratorIndicator& Indicator() { return indicator_; }
    void Start(bool run = true) { indicator_.Start(run); }
    void Timer(int interval) { indicator_.Timer(interval); }
    // Whether the animation clock runs (the indicator's own Enabled, not QWidget's).
    bool Enabled() const { return indicator_.Enabled(); }

    // Img(0) to Img(4).
    static QPixmap Img(int frame);

signals:
    void GeneClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void frameChanged();
    void repaintTick();

    GeneratorIndicator indicator_;
    // Holds the redraws of a fast indicator to one per RepaintMs.
    ovs::Timer repaint_;
    bool repaintWaiting_ = false;
    ClickTracker click_;
    std::array<KeptPicture, GeneratorIndicator::Frames> frames_{
        KeptPicture([] { return Img(0); }), KeptPicture([] { return Img(1); }),
        KeptPicture([] { return Img(2); }), KeptPicture([] { return Img(3); }),
        KeptPicture([] { return Img(4); })};
};

} // namespace ovs
