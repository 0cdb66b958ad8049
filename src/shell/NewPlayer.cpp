#include "shell/NewPlayer.h"

#include "runtime/Dialogs.h"
#include "shell/Roster.h"

namespace ovs {

namespace {
const QString PromptTitle = QStringLiteral("Nouveau joueur");
const QString PromptText = QStringLiteral("Indiquer le nom du joueur :");
const QString DefaultName = QStringLiteral("Ovs Player");
} // namespace

std::optional<QString> AskNewPlayerName() {
    QString offered = DefaultName;
    for (;;) {
        const std::optional<QString> answer = InputBox(PromptText, PromptTitle, offered);
        if (!answer) return std::nullopt;
        const QString name = answer->trimmed();
        const std::optional<QString> problem = Roster::NameProblem(name, Roster::Names());
        if (!problem) return name;
        MsgBox(*problem, MsgIcon::Warning, PromptTitle);
        if (!name.isEmpty()) offered = *answer;
    }
}

void CreatePlayer(const QString& name) {
    Roster::AddPlayer(name);
}

} // namespace ovs
