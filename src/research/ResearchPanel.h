#pragma once

#include "research/Mod_Amelio.h"
#include "widgets/GamePanel.h"

class QLabel;

namespace ovs {

class Bouton;
class StockSelection;
class Timer;

// The research panel ("Améliorations"): the list of upgrades the player can see, the title and
// description of the one clicked, "Lancer", and the digital clock of a running research. Its clock
// timer drives the whole research engine, once a second, whether the panel shows or not.
// It fills its 800 x 600 panel and draws the panel's picture itself.
class ResearchPanel : public GamePanel {
    Q_OBJECT
public:
    explicit ResearchPanel(QWidget* parent = nullptr);

    // Rebuilds the research list from the upgrade table (sorting it).
    void ListAmelio();

    // Handlers of the panel's controls.
    void LstAmelio_ClickEx(const QString& Tag);
    void BntAmelio_Click();
    void TmrAmelio_Timer();

    // The controls, as the panel names them.
    QLabel* Label1 = nullptr;
    StockSelection* LstAmelio = nullptr;
    QLabel* AmelioTitle = nullptr;
    QLabel* AmelioDesc = nullptr;
    Bouton* BntAmelio = nullptr;
    QWidget* Shape2 = nullptr;
    QLabel* TmpAmel = nullptr;
    // 1000 ms, running from creation; the cheat console changes its interval.
    Timer* TmrAmelio = nullptr;

private:
    void fill(const AmelioList& items);
};

} // namespace ovs
