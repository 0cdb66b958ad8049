/*
 * Builds the research panel's description text: the trimmed description, a blank line, then the
 * completion message or the time in minutes, with each line ended by CRLF.
 */
#include "research/AmelioText.h"

#include <QCoreApplication>

namespace ovs {

QString AmelioDescriptionText(const AmelioRecord& entry) {
    const QString crlf = QStringLiteral("\r\n");
    QString text = QCoreApplication::translate("ovs::AmelioText", "Descritpion : ") +
                   entry.Description.trimmed() + crlf + crlf;
    if (entry.State == AmelioState::Completed)
        text += QCoreApplication::translate("ovs::AmelioText", "Recherche Terminé !");
    else // floor, for a damaged negative time too
        text += QCoreApplication::translate("ovs::AmelioText", "Temps de recherche : %1 minutes")
                    .arg(entry.Seconds / 60 - (entry.Seconds % 60 < 0 ? 1 : 0));
    return text + crlf;
}

} // namespace ovs
