/*
 * Maps an alpha from 0 to 255, clamped, onto the window's opacity; a null window gives false.
 */
#include "shell/Mod_Trans.h"

#include <QWidget>
#include <algorithm>

namespace ovs::Mod_Trans {

bool SetWindowAlpha(QWidget* form, int alpha, quint32) {
    if (!form) return false;
    form->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
    return true;
}

} // namespace ovs::Mod_Trans
