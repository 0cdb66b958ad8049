#pragma once

#include <QString>

class QWidget;

namespace ovs {

// The game's full-screen forms: borderless, black behind their centred panel, with a caption.
void SetUpBlackForm(QWidget* form, const QString& caption);

} // namespace ovs
