/*
 * Keeps a city system's switch, lamps, texts, demand and primary flag, and emits Changed only when
 * a stored value actually moves. The switch, lamps and texts go through change, while the demand
 * and the primary flag are plain assignments that never emit Changed. Auto_Off and inter_Click
 * emit ShutDown or PowerOn after their field updates. ReadProperties and WriteProperties carry all
 * seven values through a QVariantMap, the same shape DesignedSystem builds for the three designed
 * systems.
 */
#include "energy/CitySystem.h"

namespace ovs {

CitySystem::CitySystem(QObject* parent) : QObject(parent) {}

// Writing a value equal to the stored one emits nothing, so reading a bag identical to the current
// state raises no Changed.
template <class T> void CitySystem::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    emit Changed();
}

// Changed fires once for each of the three fields that was not already 0, so zero to three times
// before ShutDown.
void CitySystem::Auto_Off() {
    change(green_, 0);
    change(red_, 0);
    change(use_, 0);
    emit ShutDown();
}

void CitySystem::inter_Click(int state) {
    change(use_, state);
    change(green_, state);
    // A state other than 0 or 1, such as 2, is stored in the switch and the green lamp but raises
    // neither signal.
    if (use_ == 0)
        emit ShutDown();
    else if (use_ == 1)
        emit PowerOn();
}

void CitySystem::setTitle(const QString& title) {
    change(title_, title);
}

void CitySystem::setDescription(const QString& description) {
    change(description_, description);
}

void CitySystem::setUse(int use) {
    change(use_, use);
}

void CitySystem::setLgtRedS(int state) {
    change(red_, state);
}

void CitySystem::setLgtGreenS(int state) {
    change(green_, state);
}

void CitySystem::setGetEnergie(int demand) {
    energie_ = demand;
}

void CitySystem::setPrimary(bool primary) {
    primary_ = primary;
}

void CitySystem::ShutIfIsNotPrimary() {
    if (!primary_) Auto_Off();
}

void CitySystem::ShutIfIsPrimary() {
    if (primary_) Auto_Off();
}

// A missing key falls back to the member's initial value, not to its current one.
void CitySystem::ReadProperties(const QVariantMap& bag) {
    setPrimary(bag.value(QStringLiteral("Prim"), false).toBool());
    setLgtRedS(bag.value(QStringLiteral("Red"), 0).toInt());
    setLgtGreenS(bag.value(QStringLiteral("Green"), 0).toInt());
    setTitle(bag.value(QStringLiteral("Title"), QStringLiteral("Name")).toString());
    setDescription(bag.value(QStringLiteral("Desc"), QStringLiteral("Description")).toString());
    setUse(bag.value(QStringLiteral("Use"), 0).toInt());
    setGetEnergie(bag.value(QStringLiteral("Energie"), 0).toInt());
}

QVariantMap CitySystem::WriteProperties() const {
    return {{QStringLiteral("Prim"), primary_},     {QStringLiteral("Red"), red_},
            {QStringLiteral("Green"), green_},      {QStringLiteral("Title"), title_},
            {QStringLiteral("Desc"), description_}, {QStringLiteral("Use"), use_},
            {QStringLiteral("Energie"), energie_}};
}

QVariantMap DesignedSystem(int index) {
    const struct {
        const char* title;
        const char* description;
        bool primary;
        int demand;
        int use;
    } designs[] = {
        {"ORBALUNE", "", true, 1, 1},
        {QT_TRANSLATE_NOOP("ovs::CitySystem", "BOUCLIER"),
         QT_TRANSLATE_NOOP("ovs::CitySystem", "de la orbalune"), true, 3, 0},
        {"SELFDEST", QT_TRANSLATE_NOOP("ovs::CitySystem", "Auto Déstruction de la cité "), false, 2, 0},
    };
    // index picks one of the three designs, 0 to 2.
    const auto& d = designs[index];
    return {{QStringLiteral("Prim"), d.primary},
            {QStringLiteral("Red"), 0},
            {QStringLiteral("Green"), 0},
            {QStringLiteral("Title"), CitySystem::tr(d.title)},
            {QStringLiteral("Desc"), CitySystem::tr(d.description)},
            {QStringLiteral("Use"), d.use},
            {QStringLiteral("Energie"), d.demand}};
}

} // namespace ovs
