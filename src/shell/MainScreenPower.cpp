/*
 * Adapts the main screen to the PowerHost interface that the power logic calls. Each override
 * forwards to one part of the frmDemo held by reference: the screen itself, its sound player, its
 * message control, its labels, its energy panel or its gate room. The screen must outlive this
 * adapter, which keeps only the reference.
 */
#include "shell/MainScreenPower.h"

#include "energy/PowerPlantPanel.h"
#include "gate/GateRoom.h"
#include "gate/GlyphPad.h"
#include "media/Sound.h"
#include "shell/frmDemo.h"
#include "widgets/CtrlMsgBox.h"

#include <QLabel>

namespace ovs {

void MainScreenPower::DispLog(const QString& text) {
    screen_.DispLog(text);
}

void MainScreenPower::ShowMessage(const QString& text) {
    screen_.CtrlMsgBox->setText(text);
}

void MainScreenPower::PlayWav(const QString& cle, const QString& souscle) {
    screen_.Sound->PlayWav(cle, souscle);
}

void MainScreenPower::FIN_AVEC_AUTODESTRUCTION() {
    screen_.FIN_AVEC_AUTODESTRUCTION();
}

void MainScreenPower::HideOffPic() {
    screen_.Energy->OffPic->hide();
}

void MainScreenPower::ShowFigures(const QString& lblEnerUse, const QString& enrUsing,
                                  const QString& enrDispo) {
    // The first text goes to the energy panel's label, and the other two go to the main screen's
    // generator labels.
    screen_.Energy->LblEnerUse->setText(lblEnerUse);
    screen_.EnrUsing->setText(enrUsing);
    screen_.EnrDispo->setText(enrDispo);
}

void MainScreenPower::SetKeypadEnabled(bool enabled) {
    screen_.Gate->GlyphPad1->setEna(enabled);
}

void MainScreenPower::LowerShieldIfUp() {
    // The keypad's Shield key and the gate's views follow the gate's shield on their own.
    if (screen_.Gate->GATE.Bouclier()) screen_.Gate->GATE.RaiseShield();
}

} // namespace ovs
