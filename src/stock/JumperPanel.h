#pragma once

#include "widgets/GamePanel.h"

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ovs {

class StockSelection;
class StokcSelect;
class TransfertButton;

// The hangar ("Jumpers"): the cargo of the chosen jumper on the left, the city's goods on the
// right, a detail tile and a description in the middle, the six jumper tiles below. A viewer:
// nothing moves between the city and a jumper. It fills its 800 x 600 panel and draws the panel's
// picture itself.
class JumperPanel : public GamePanel {
    Q_OBJECT
public:
    explicit JumperPanel(QWidget* parent = nullptr);

    // Rebuilds the city list from CityStock (each time the panel is shown).
    void ListCityStock();
    // Rebuilds the cargo list for jumper k + 1; k outside 0 to 5 changes nothing.
    void ListJumperCargo(int k);

    // Handlers of the panel's controls.
    void JumperBut_TileClick(int k);
    void SSCity_ItemClick(int Index);
    void SSJump_ItemClick(int Index);
    void Transfertjumper_TransfertClick();
    void Command1_Click();

    // The controls, as the panel names them.
    QLabel* Label4 = nullptr;
    StockSelection* SSJump = nullptr;
    StockSelection* SSCity = nullptr;
    StokcSelect* StokcSelect1 = nullptr;
    QLabel* JumperTitle = nullptr;
    QLabel* LargeDescriptioJumper = nullptr;
    QProgressBar* PBjumper = nullptr;
    std::array<StokcSelect*, 6> JumperBut{};
    TransfertButton* Transfertjumper = nullptr;
    QPushButton* Command1 = nullptr;

private:
    // The detail tile and description for the good whose tag the list holds; `cargo` takes the
    // quantity from jumper 1, otherwise from the city.
    void showGood(const QString& tag, bool cargo);
};

} // namespace ovs
