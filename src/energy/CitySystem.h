#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace ovs {

// A city system without pixels: a power switch with a green and a red lamp, an energy demand and
// a flag that marks it as primary (vital) or secondary. It is powered while its switch is 1.
class CitySystem : public QObject {
    Q_OBJECT
public:
    explicit CitySystem(QObject* parent = nullptr);

    // Lamps and switch off, then ShutDown, also when the system was already off.
    void Auto_Off();
    // The switch and the green lamp take `state`; 0 raises ShutDown and 1 PowerOn.
    void inter_Click(int state);
    QString Title() const { return title_; }
    void setTitle(const QString& title);
    QString Description() const { return description_; }
    void setDescription(const QString& description);
    // The switch alone: no lamp, no event.
    int Use() const { return use_; }
    void setUse(int use);
    int LgtRedS() const { return red_; }
    void setLgtRedS(int state);
    int LgtGreenS() const { return green_; }
    void setLgtGreenS(int state);
    int GetEnergie() const { return energie_; }
    void setGetEnergie(int demand);
    bool Primary() const { return primary_; }
    void setPrimary(bool primary);
    void ShutIfIsNotPrimary();
    void ShutIfIsPrimary();

    // The values a screen stores with a placed system: "Prim", "Red", "Green", "Title", "Desc",
    // "Use" and "Energie", read and written in that order.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

signals:
    void ShutDown();
    void PowerOn();
    // The switch, a lamp or a text changed.
    void Changed();

private:
    template <class T> void change(T& field, const T& value);

    bool primary_ = false;
    int red_ = 0;
    int green_ = 0;
    QString title_ = QStringLiteral("Name");
    QString description_ = QStringLiteral("Description");
    int use_ = 0;
    int energie_ = 0;
};

// The stored properties of SysCtrl(0) to SysCtrl(2) as the main screen was designed: the gate
// (switched on), its shield and the city's self-destruct, lamps off.
QVariantMap DesignedSystem(int index);

} // namespace ovs
