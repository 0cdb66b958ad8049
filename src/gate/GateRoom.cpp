/*
 * Builds the gate control room on its panel. Each control is created as a child of PicGate at its
 * layout place, and the accelerated view is registered with the gate device. The main screen's
 * Sound is adapted to GateSounds, and the dialling controller receives references to the device,
 * keypad, clock, dial display and sounds. Keypad, clock and OffWorld signals go straight to the
 * controller. Drawer selections pass through the room so the drawer can slide, and the room's own
 * methods switch views during loading and forward the main screen's keys.
 */
#include "gate/GateRoom.h"

#include "engine/GateD2D.h"
#include "gate/AddressBookDrawer.h"
#include "gate/CartoucheOBV.h"
#include "gate/GatePanelLayout.h"
#include "gate/GateSoftwareView.h"
#include "gate/GateSounds.h"
#include "gate/GlyphDhd.h"
#include "gate/GlyphPad.h"
#include "gate/HORLOGE.h"
#include "media/Sound.h"
#include "widgets/Bouton.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/KitArt.h"
#include "widgets/PictureBox.h"

namespace ovs {

// The gate's sounds played by the main screen's sound effects, or none.
class GateRoom::SoundPort : public GateSounds {
public:
    // sound_ may be null; every forward then does nothing and the gate stays silent.
    explicit SoundPort(Sound* sound) : sound_(sound) {}
    void PlayWav(const QString& section, const QString& key) override {
        if (sound_) sound_->PlayWav(section, key);
    }
    void StopWav(const QString& section, const QString& key) override {
        if (sound_) sound_->StopWav(section, key);
    }
    void Jouer_Eau() override {
        if (sound_) sound_->Jouer_Eau();
    }
    void Stop_Eau() override {
        if (sound_) sound_->Stop_Eau();
    }
    void Jouer_Shield() override {
        if (sound_) sound_->Jouer_Shield();
    }
    void Stop_Shield() override {
        if (sound_) sound_->Stop_Shield();
    }

private:
    Sound* sound_;
};

GateRoom::GateRoom(PictureBox* PicGate, GateRoomHooks hooks, QObject* parent)
    : QObject(parent), sounds_(std::make_unique<SoundPort>(hooks.sound)) {
    namespace L = GatePanelLayout;
    GATE.setObjectName(QStringLiteral("GATE"));
    GATE.setSounds(sounds_.get());
    PicGate->setPicture(GamePicture(QString::fromLatin1(GatePanelArt::PanelBackground), L::Panel, [] {
        QPixmap plain(L::Panel);
        plain.fill(QColor(3, 12, 20));
        return plain;
    }));

    // The software view is not passed to addView; it reads GATE's state itself.
    GateView = new GateSoftwareView(GATE, PicGate);
    GateView->setObjectName(QStringLiteral("GATE"));
    GateView->setGeometry(L::GateView);

    // The accelerated view lies over the software view, at the same place; the gate device tells both.
    GateD2D = new ovs::GateD2D(PicGate);
    GateD2D->setGeometry(L::GateView);
    GATE.addView(GateD2D);
    // The captured pointer is the same GateView pointer that addView stored, so removeView finds
    // it. The device then never tells a view that has been deleted.
    connect(GateD2D, &QObject::destroyed, this,
            [this, view = static_cast<ovs::GateView*>(GateD2D)] { GATE.removeView(view); });

    glyph_dhd = new GlyphDhd(PicGate);
    glyph_dhd->setObjectName(QStringLiteral("glyph_dhd"));
    glyph_dhd->move(L::DialDevice.topLeft());

    horloge1 = new HORLOGE(PicGate);
    horloge1->setObjectName(QStringLiteral("horloge1"));
    horloge1->setGeometry(L::Clock);

    GlyphPad1 = new GlyphPad(PicGate);
    GlyphPad1->setObjectName(QStringLiteral("GlyphPad1"));
    GlyphPad1->move(L::GlyphPad.topLeft());

    Btsg_test2 = new Bouton(PicGate);
    Btsg_test2->setObjectName(QStringLiteral("Btsg_test2"));
    Btsg_test2->setCaption(QStringLiteral("OffWorld"));
    Btsg_test2->move(L::OffWorldButton.topLeft());

    CtrlMsgBoxGate = new CtrlMsgBox(PicGate);
    CtrlMsgBoxGate->setObjectName(QStringLiteral("CtrlMsgBoxGate"));
    // Only x, y and width come from the layout; the height stays the one CtrlMsgBox gave itself.
    CtrlMsgBoxGate->setGeometry(L::MessageLine.x(), L::MessageLine.y(), L::MessageLine.width(),
                                CtrlMsgBoxGate->height());

    // The drawer slides over everything else.
    gauche = new AddressBookDrawer(PicGate);
    // The drawer is raised above the controls created before it, so it slides over them.
    gauche->raise();

    // The main screen's hooks are moved across as they came, so an unset one stays unset. Only the
    // gate message and the book glyph are bound to this room's own controls.
    DialHooks dial;
    dial.DispLog = std::move(hooks.DispLog);
    dial.gateMessage = [this](const QString& text) { CtrlMsgBoxGate->setText(text); };
    dial.cityMessage = std::move(hooks.cityMessage);
    dial.shieldResearched = std::move(hooks.shieldResearched);
    dial.shieldPowered = std::move(hooks.shieldPowered);
    dial.gatePowered = std::move(hooks.gatePowered);
    dial.bookGlyph = [this](int index, int position) { return gauche->GFTK(index)->Chevron(position); };
    controller_ = std::make_unique<DiallingController>(GATE, GlyphPad1->keypad(), horloge1->clock(),
                                                       glyph_dhd->device(), *sounds_, std::move(dial));

    DiallingController* controller = controller_.get();
    GlyphKeypad& keypad = GlyphPad1->keypad();
    connect(&keypad, &GlyphKeypad::ClickGlyph, controller, &DiallingController::ClickGlyph);
    connect(&keypad, &GlyphKeypad::ClickEng, controller, &DiallingController::ClickEng);
    connect(&keypad, &GlyphKeypad::ClickShi, controller, &DiallingController::ClickShi);
    connect(&horloge1->clock(), &WormholeClock::TimeChange, controller, &DiallingController::TimeChange);
    connect(Btsg_test2, &Bouton::Click, controller, &DiallingController::Btsg_test2_Click);
    // The name argument is ignored. Going through the room's SelectPlanet makes the drawer slide
    // shut before dialling.
    connect(gauche, &AddressBookDrawer::SelectPlanet, this,
            [this](int index, QString&) { SelectPlanet(index); });
}

GateRoom::~GateRoom() = default;

bool GateRoom::StartAcceleratedView() {
    return GateD2D->Init();
}

void GateRoom::UseAcceleratedView(bool doubleRender) {
    GateD2D->SetTimer(true);
    GateD2D->SetDoubleRender(doubleRender);
    GateD2D->StartCalcul();
    GateD2D->Clear();
    GateView->setEnabled(false);
}

void GateRoom::UseSoftwareView() {
    // GateD2D stays in GATE's views after hiding, so the device keeps telling it.
    GateD2D->hide();
    GateView->setEnabled(true);
}

void GateRoom::PrepareAddressBook() {
    // Folds the drawer at once, without a slide.
    gauche->slide().setLeft(DrawerSlide::Folded);
    CartoucheOBV* home = gauche->GFTK(0);
    home->LoadChevrons(9, 6, 33, 25, 27, 19, 18);
    home->setPlanetName(QStringLiteral("Varirav"));
    home->setGateLock(0);
}

void GateRoom::ShieldKey() {
    // Passes the keypad's current Shi state with Numero 1.
    controller_->ClickShi(GlyphPad1->Shi(), 1);
}

void GateRoom::EngageKey() {
    controller_->ClickEng(false, 0);
}

void GateRoom::SelectPlanet(int Index) {
    // The drawer slides shut while the address is dialled.
    gauche->slide().setLeft(DrawerSlide::Open);
    gauche->slide().Click();
    controller_->SelectPlanet(Index);
}

} // namespace ovs
