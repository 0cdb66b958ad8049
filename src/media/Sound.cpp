#include "media/Sound.h"

#include "media/SoundDevice.h"
#include "runtime/Paths.h"
#include "runtime/Seam.h"
#include "runtime/Twips.h"
#include "runtime/Module_Ini.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace ovs {

namespace {
constexpr int LoopMs = 100;
} // namespace

Sound::Sound(QWidget* parent) : QWidget(parent) {
    setFixedSize(Px(420), Px(420));
    hide(); // only its icon, which the screens have no use for
    CheminIni = ProgramFolder() + QStringLiteral("\\Config\\Sound.ovss");
    Tmr_shield.setInterval(LoopMs);
    tmr_eau.setInterval(LoopMs);
    connect(&Tmr_shield, &Timer::tick, this,
            [this] { PlayWav(QStringLiteral("GATE"), QStringLiteral("SHIELD")); });
    connect(&tmr_eau, &Timer::tick, this, [this] { PlayWav(QStringLiteral("GATE"), QStringLiteral("EAU")); });
}

void Sound::Jouer_Shield() {
    startLoop(Tmr_shield);
}
void Sound::Stop_Shield() {
    stopLoop(Tmr_shield, QStringLiteral("SHIELD"));
}
void Sound::Jouer_Eau() {
    startLoop(tmr_eau);
}
void Sound::Stop_Eau() {
    stopLoop(tmr_eau, QStringLiteral("EAU"));
}

// A loop already running keeps its rhythm.
void Sound::startLoop(Timer& loop) {
    loop.setInterval(LoopMs);
    loop.setEnabled(true);
}

void Sound::stopLoop(Timer& loop, const QString& key) {
    loop.setEnabled(false);
    StopWav(QStringLiteral("GATE"), key);
}

// A play command leaves a sound that still plays alone and starts one that has ended afresh, which is
// what turns the loop timers' re-plays into a repeating sound.
void Sound::PlayWav(const QString& cle, const QString& souscle) {
    if (!active_) return;
    const QString name = GetIniFile(cle, souscle);
    if (name.isEmpty()) return;
    SoundDevice& device = Seam<SoundDevice>::get();
    if (!device.IsPlaying(name)) device.Start(name);
}

void Sound::StopWav(const QString& cle, const QString& souscle) {
    const QString name = GetIniFile(cle, souscle);
    if (!name.isEmpty()) Seam<SoundDevice>::get().Stop(name);
}

QString Sound::GetIniFile(const QString& cle, const QString& souscle) const {
    if (cle.isEmpty() || souscle.isEmpty()) return {};
    const FileStamp stamp = StampOf(NativePath(CheminIni));
    if (stamp != listStamp_) {
        listStamp_ = stamp;
        files_.clear();
    }
    const std::pair key{cle, souscle};
    if (const auto kept = files_.constFind(key); kept != files_.constEnd()) return *kept;
    const QString value = IniGetString(cle, souscle, QString(), CheminIni);
    // A full path never names a file under the program folder, so it stays silent.
    const QString file = !value.isEmpty() && QFileInfo(GamePath(value)).isFile() ? value : QString();
    files_.insert(key, file);
    return file;
}

void Sound::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 210, 235));
    const qreal w = width();
    const qreal h = height();
    QPainterPath speaker;
    speaker.moveTo(w * 0.15, h * 0.38);
    speaker.lineTo(w * 0.32, h * 0.38);
    speaker.lineTo(w * 0.55, h * 0.18);
    speaker.lineTo(w * 0.55, h * 0.82);
    speaker.lineTo(w * 0.32, h * 0.62);
    speaker.lineTo(w * 0.15, h * 0.62);
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 210, 235), 1.5));
    painter.drawArc(QRectF(w * 0.45, h * 0.3, w * 0.3, h * 0.4), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(w * 0.45, h * 0.18, w * 0.45, h * 0.64), -50 * 16, 100 * 16);
}

} // namespace ovs
