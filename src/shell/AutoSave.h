#pragma once

#include "runtime/Timer.h"

#include <QObject>
#include <QString>
#include <functional>

namespace ovs {

// Saves the player's research, stores and jumpers every few minutes of game time, through the quit's
// own saves, so that a crash, a power cut or a killed game loses at most those minutes. A journal
// line says how each save went; nothing else interrupts the player.
class AutoSave : public QObject {
    Q_OBJECT
public:
    // `allowed` answers false once the game may no longer be saved (the city's end under way): the
    // autosave then stops for good. `log` writes a line to the journal.
    AutoSave(std::function<bool()> allowed, std::function<void(const QString&)> log,
             QObject* parent = nullptr);

    // From now on, a save every `minutes` of game time; 0 never saves.
    void Start(int minutes);

    static inline const QString SavedLine =
        QStringLiteral(QT_TRANSLATE_NOOP("ovs::AutoSave", "[SAUVEGARDE] Partie sauvegardée."));
    static inline const QString FailedLine = QStringLiteral(QT_TRANSLATE_NOOP(
        "ovs::AutoSave", "[SAUVEGARDE] Échec de la sauvegarde : les précédentes sont gardées."));

    Timer TmrAutoSave;

private:
    void TmrAutoSave_Timer();

    std::function<bool()> allowed_;
    std::function<void(const QString&)> log_;
};

} // namespace ovs
