/*
 * Shows and sets the mixer's master volume as a percent on a slider, with the number in a label
 * beside it. The constructor looks up the volume and mute controls once and keeps them, with
 * whether each was found, for the slider handler and the timer to share. A released slider writes
 * its percent, scaled to the control's maximum, back to the mixer. Each timer tick reads the mixer
 * and moves the slider to match.
 */
#include "media/Volume.h"

#include "runtime/NumberFormat.h"
#include "runtime/Seam.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace ovs {

namespace {
constexpr int LabelWidth = 44;
constexpr int RefreshMs = 100;
} // namespace

Volume::Volume(QWidget* parent) : QWidget(parent) {
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 100);
    Slider1->setTracking(false); // one change when the player lets go, as the mixer is written then
    Slider1->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: #0b3a4c; border: 1px solid #1f7f96; }"
        "QSlider::sub-page:horizontal { background: #2fb3cf; }"
        "QSlider::handle:horizontal { width: 10px; margin: -6px 0; background: #bff6ff; border: 1px solid "
        "#46d3ef; }"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setStyleSheet(QStringLiteral("color: #bff6ff;"));
    focis = new QPushButton(QStringLiteral("Command1"), this);
    focis->setObjectName(QStringLiteral("focis"));
    // Placed outside the widget so it can take the focus while staying out of sight.
    focis->setGeometry(-200, -200, 20, 20);
    Timer1.setInterval(RefreshMs);

    Mixer& mixer = Seam<Mixer>::get();
    hasVolume_ = mixer.FindControl(Mixer::ControlType::Volume, volume_);
    const long value = hasVolume_ ? mixer.ReadControl(volume_) : 0;
    // A maximum of 0 or below gives 0 instead of dividing by zero; otherwise the reading is scaled
    // to 0–100, e.g. 3 of a maximum of 7 gives 42.86, rounded to 43.
    const long percent = volume_.maximum > 0 ? RoundHalfEven(100.0 * value / volume_.maximum) : 0;
    setSliderQuietly(static_cast<int>(percent));
    showPercent(percent);
    hasMute_ = mixer.FindControl(Mixer::ControlType::Mute, mute_);
    if (hasMute_) mixer.ReadControl(mute_);

    connect(Slider1, &QSlider::valueChanged, this, &Volume::Slider1_Change);
    connect(&Timer1, &Timer::tick, this, &Volume::Timer1_Timer);
}

void Volume::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The slider gets what the label and a 4-pixel gap leave, clamped at 0 when the widget is
    // narrower than 48 pixels.
    Slider1->setGeometry(0, 0, std::max(0, width() - LabelWidth - 4), height());
    Label1->setGeometry(width() - LabelWidth, 0, LabelWidth, height());
}

void Volume::showPercent(long percent) {
    Label1->setText(QStringLiteral("%1%").arg(percent));
}

void Volume::setSliderQuietly(int value) {
    // Blocks valueChanged while setting, so a move made by code never reaches Slider1_Change and
    // never writes to the mixer.
    const QSignalBlocker quiet(Slider1);
    Slider1->setValue(value);
}

void Volume::Slider1_Change() {
    if (!hasVolume_ || volume_.maximum <= 0) {
        // Nothing to set: the slider says so by going back to 0.
        setSliderQuietly(0);
        showPercent(0);
    } else {
        // From percent back to the control's scale: with a maximum of 7, 40% gives 2.8, rounded to
        // 3; the label then shows floor(300 / 7) = 42%, not 40%.
        const long level = RoundHalfEven(Slider1->value() / 100.0 * volume_.maximum);
        Seam<Mixer>::get().WriteControl(volume_, level);
        showPercent(static_cast<long>(std::floor(100.0 * level / volume_.maximum)));
    }
    focis->setFocus();
}

void Volume::Timer1_Timer() {
    Mixer& mixer = Seam<Mixer>::get();
    if (hasVolume_ && volume_.maximum > 0) {
        setSliderQuietly(
            static_cast<int>(RoundHalfEven(100.0 * mixer.ReadControl(volume_) / volume_.maximum)));
        // The label shows the slider's rounded percent here, not the floored one that
        // Slider1_Change shows.
        showPercent(Slider1->value());
    }
    if (hasMute_) mixer.ReadControl(mute_);
}

} // namespace ovs
