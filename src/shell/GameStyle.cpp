/*
 * Installs one application-wide style sheet that colours message boxes and input dialogs with a
 * dark background, light cyan labels, a bordered dark line edit and gradient buttons that turn
 * brighter when hovered or focused; a later call replaces the whole sheet.
 */
#include "shell/GameStyle.h"

#include <QApplication>

namespace ovs {

void ApplyGameStyle() {
    qApp->setStyleSheet(QStringLiteral(R"(
QMessageBox, QInputDialog { background: #0b1b28; }
QMessageBox QLabel, QInputDialog QLabel { color: #d4f5ff; }
QInputDialog QLineEdit { background: #03141f; color: white; border: 1px solid #2fb3cf; padding: 2px 4px;
                         selection-background-color: #0f6d86; }
QMessageBox QPushButton, QInputDialog QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1c6f86, stop:1 #0b3a4c);
    color: white; border: 1px solid #2fb3cf; border-radius: 3px; padding: 4px 14px; min-width: 64px; }
QMessageBox QPushButton:hover, QInputDialog QPushButton:hover,
QMessageBox QPushButton:focus, QInputDialog QPushButton:focus { background: #18a5c2; }
)"));
}

} // namespace ovs
