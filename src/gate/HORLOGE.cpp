/*
 * Shows the WormholeClock's caption in a label on black. The label starts with the clock's Time
 * and follows every CaptionChanged.
 */
#include "gate/HORLOGE.h"

#include "widgets/GameFonts.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace ovs {

HORLOGE::HORLOGE(QWidget* parent) : QWidget(parent) {
    // The black palette also fills any space the label leaves.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    timi_ = new QLabel(clock_.Time(), this);
    timi_->setObjectName(QStringLiteral("timi"));
    timi_->setFont(GameFont(QStringLiteral("DS-Digital"), 27.75, true));
    timi_->setAlignment(Qt::AlignCenter);
    // Its own colours, whatever the screen around it sets for its labels.
    timi_->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0); background: black;"));
    auto* layout = new QVBoxLayout(this);
    // Without margins the label fills the whole widget.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(timi_);
    connect(&clock_, &WormholeClock::CaptionChanged, timi_, &QLabel::setText);
}

} // namespace ovs
