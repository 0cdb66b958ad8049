#include "widgets/BlackForm.h"

#include <QPalette>
#include <QWidget>

namespace ovs {

void SetUpBlackForm(QWidget* form, const QString& caption) {
    form->setWindowTitle(caption);
    form->setWindowFlag(Qt::FramelessWindowHint);
    form->setAutoFillBackground(true);
    QPalette black = form->palette();
    black.setColor(QPalette::Window, Qt::black);
    form->setPalette(black);
}

} // namespace ovs
