#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace ovs {

// Finds the game's controls by the names the screens give them: "bouton2", "LstPlayer",
// "GFTK(0)", or a path into a control such as "GlyphPad1.Glyph(9)". It follows the order in which
// the game's windows were shown, so the newest screen answers first.
class ControlFinder : public QObject {
    Q_OBJECT
public:
    ControlFinder();
    ~ControlFinder() override;

    // The control, or null. Within a window the shallowest control of that name wins.
    QWidget* Find(const QString& path) const;
    // The newest game window still showing (message boxes aside), or null.
    QWidget* NewestWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> windows_; // newest first
};

} // namespace ovs
