#pragma once

#include "shell/SceneForm.h"

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;

namespace ovs {

class PictureBox;
class frmDemo;

// The loading screen, "OVS : Chargement": one of six pictures of the city, a progress bar and a
// text per step while the main screen is prepared behind it.
class frmSplash : public SceneForm {
    Q_OBJECT
public:
    static constexpr int PictureCount = 6;

    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    // The whole loading sequence. When it returns the main screen is shown and this screen closed.
    void Form_Load();
    // The main screen the sequence loaded; the caller keeps it for the game.
    std::unique_ptr<frmDemo> takeMainScreen();
    frmDemo* MainScreen() const { return main_.get(); }

    // Called with the main screen as soon as the sequence has loaded it, before its panels start.
    std::function<void(frmDemo&)> OnMainScreenLoaded;

    // The picture shown, 0 to 5.
    int ShownPicture() const { return shown_; }

    // The controls, as the screen names them.
    std::array<PictureBox*, PictureCount> PicStart{};
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* revisionlbl = nullptr;

private:
    // A pause of GENERAL/WaitLoad, read again each time.
    void pauseW();
    void step(const QString& text);
    void progress(int value);
    void fadeIn();
    void chooseGateRenderer();

    std::unique_ptr<frmDemo> main_;
    int shown_ = 0;
};

} // namespace ovs
