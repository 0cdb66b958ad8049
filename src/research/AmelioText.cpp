#include "research/AmelioText.h"

namespace ovs {

QString AmelioDescriptionText(const AmelioRecord& entry) {
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Descritpion : ") + entry.Description.trimmed() + crlf + crlf;
    if (entry.State == AmelioState::Completed)
        text += QStringLiteral("Recherche Terminé !");
    else // floor, for a damaged negative time too
        text += QStringLiteral("Temps de recherche : %1 minutes")
                    .arg(entry.Seconds / 60 - (entry.Seconds % 60 < 0 ? 1 : 0));
    return text + crlf;
}

} // namespace ovs
