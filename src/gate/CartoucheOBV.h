#pragma once

#include "gate/OvsPlanet.h"

#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

class QLabel;

namespace ovs {

// One entry of the address book: the seven glyphs of an address in their cells, the planet's name
// at the right and "LOCK" under it for a locked entry. Bright while the pointer is over it, its
// borders cyan while it has the focus; a double click on it or on its labels asks to dial it.
// Always 519 x 56 pixels (7785 x 840 twips).
class CartoucheOBV : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor BorderColour{0, 192, 192};
    static constexpr QColor FocusColour{0, 255, 255};

    explicit CartoucheOBV(QWidget* parent = nullptr);

    // Stores the address (glyph numbers, positions 1 to 7) and draws both looks.
    void LoadChevrons(qint16 ch1, qint16 ch2, qint16 ch3, qint16 ch4, qint16 ch5, qint16 ch6, qint16 ch7);
    // The glyph at position 1 to 7.
    qint16 Chevron(int index) const;
    // Clears the control and both looks.
    void Cls();

    qint32 GateLock() const { return gateLock_; }
    void setGateLock(qint32 lock);
    QString PlanetName() const { return planetName_; }
    void setPlanetName(const QString& name);

    // The values a screen stores with a placed cartouche: "LOCK" (0) and "PlanetName".
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    bool Hovered() const { return hovered_; }
    QColor BordersColour() const { return hasFocus() ? FocusColour : BorderColour; }
    QLabel* NameLabel() const { return nameLabel_; }
    QLabel* LockLabel() const { return lockLabel_; }

signals:
    void SelectPlanet(QString& aPlanetName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap look(bool bright) const;

    ChevronAddress chevrons_{};
    qint32 gateLock_ = 0;
    QString planetName_ = tr("PLANETE INCONUE");
    QPixmap WithFocus;
    QPixmap WithOutFocus;
    bool hovered_ = false;
    QLabel* nameLabel_ = nullptr;
    QLabel* lockLabel_ = nullptr;
};

} // namespace ovs
