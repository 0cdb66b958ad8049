/*
 * Shows the game's message boxes and text prompt with Qt Widgets, each over the active window.
 * MsgBox maps the game's icon and button choices onto a QMessageBox and folds the answer into Ok
 * or Cancel; InputBox returns nothing when the prompt is cancelled.
 */
#include "runtime/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ovs {

namespace {

// MsgIcon::None leaves the switch and gets NoIcon.
QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

class QtDialogs final : public Dialogs {
public:
    MsgResult MsgBox(const QString& text, MsgIcon icon, const QString& title, MsgButtons buttons) override {
        // An empty title takes DefaultDialogTitle. Only MsgButtons::Ok gets a single button; any
        // other choice gets Ok and Cancel.
        QMessageBox box(toQtIcon(icon), title.isEmpty() ? QString::fromLatin1(DefaultDialogTitle) : title,
                        text,
                        buttons == MsgButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel,
                        QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Ok);
        // QuitOrBack relabels the pair in French and makes going back the default, so pressing
        // Enter does not quit.
        if (buttons == MsgButtons::QuitOrBack) {
            box.button(QMessageBox::Ok)->setText(QStringLiteral("Quitter quand même"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("Revenir au jeu"));
            box.setDefaultButton(QMessageBox::Cancel);
        }
        // Any result other than the Ok button reads as Cancel.
        return box.exec() == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }

    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override {
        bool ok = false;
        const QString answer = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                     QLineEdit::Normal, defaultAnswer, &ok);
        if (!ok) return std::nullopt;
        return answer;
    }
};

} // namespace

std::unique_ptr<Dialogs> MakeQtDialogs() {
    return std::make_unique<QtDialogs>();
}

} // namespace ovs
