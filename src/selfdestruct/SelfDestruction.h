#pragma once

#include "selfdestruct/SelfDestructConsole.h"
#include "widgets/PictureBox.h"

#include <array>

class QLabel;
class QLineEdit;

namespace ovs {

class ClickLabel;

// The self-destruct console, the main screen's panel: the code display on which the player types
// the two authorisation codes (what is typed stays drawn on the panel), "ENGAGE", and the countdown
// sub-panel with its time box, its pulsing count and its three-state button. Keys reach it while it
// has the keyboard focus; a click on the cursor gives it the focus.
class SelfDestruction : public PictureBox {
    Q_OBJECT
public:
    static constexpr int CodeLength = SelfDestructConsole::CodeLength;

    explicit SelfDestruction(SelfDestructHost& host, QWidget* parent = nullptr);

    SelfDestructConsole& Console() { return console_; }
    const SelfDestructConsole& Console() const { return console_; }

    PictureBox* ImgCur;
    std::array<PictureBox*, CodeLength> ImgCodEng1;
    std::array<PictureBox*, CodeLength> ImgCodEng2;
    PictureBox* imgcarre;
    ClickLabel* LblEngSelfDest;
    QLabel* SDlbl;
    PictureBox* PicSelfCount;
    QLineEdit* txt_destruction;
    QLabel* LblSDCount;
    QLabel* LblSDActiv;
    ClickLabel* LblSDButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildCodeDisplay();
    void buildCountdown();
    void drawCharacter(int line, int column, QChar character);
    void eraseCell(int line, int column);
    // Shows the console's state.
    void showState();

    SelfDestructConsole console_;
    int shownRed_ = -1;
};

} // namespace ovs
