#pragma once

#include "energy/CitySystem.h"
#include "widgets/KitArt.h"

#include <QWidget>

class QLabel;

namespace ovs {

class Interupteur;
class LightUser;

// A city system on the energy panel: its title and description, its power switch, a green lamp
// that follows the switch and a red lamp the power logic lights when the system could be switched
// on. A click anywhere on the plate turns the switch over, like a click on the switch itself.
class SystemControl : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize PlateSize{236, 70};

    explicit SystemControl(QWidget* parent = nullptr);

    // The plate, or a drawn one when the picture is missing.
    static QPixmap Plate();

    CitySystem& System() { return system_; }
    void Auto_Off() { system_.Auto_Off(); }
    void inter_Click(int state) { system_.inter_Click(state); }
    QString Title() const { return system_.Title(); }
    void setTitle(const QString& title) { system_.setTitle(title); }
    QString Description() const { return system_.Description(); }
    void setDescription(const QString& description) { system_.setDescription(description); }
    int Use() const { return system_.Use(); }
    void setUse(int use) { system_.setUse(use); }
    int LgtRedS() const { return system_.LgtRedS(); }
    void setLgtRedS(int state) { system_.setLgtRedS(state); }
    int LgtGreenS() const { return system_.LgtGreenS(); }
    void setLgtGreenS(int state) { system_.setLgtGreenS(state); }
    int GetEnergie() const { return system_.GetEnergie(); }
    void setGetEnergie(int demand);
    bool Primary() const { return system_.Primary(); }
    void setPrimary(bool primary) { system_.setPrimary(primary); }
    void ShutIfIsNotPrimary() { system_.ShutIfIsNotPrimary(); }
    void ShutIfIsPrimary() { system_.ShutIfIsPrimary(); }
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const { return system_.WriteProperties(); }

signals:
    void ShutDown();
    void PowerOn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showState();

    CitySystem system_;
    QLabel* LblName;
    QLabel* LblDescritpion;
    Interupteur* inter;
    LightUser* LgtGreen;
    LightUser* LgtRed;
    ClickTracker click_;
    KeptPicture plate_{Plate};
};

} // namespace ovs
