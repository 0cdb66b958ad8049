/*
 * Turns a typed line into an Answer: an effect for the caller to apply and log lines to write,
 * some of them after a pause. The text is matched whole against a fixed set of commands; anything
 * else gets the default Answer.
 */
#include "shell/CheatConsole.h"

#include <QCoreApplication>

namespace ovs::CheatConsole {

Answer Interpret(const QString& typed) {
    // Lower case is applied first and only the outer blanks go, so the inner spacing must match
    // exactly: "intrus  venko rapid boosts", with two spaces, is no command.
    const QString command = typed.toLower().trimmed();
    Answer answer;
    if (command == u"intrus venko tout rapid boosts") {
        answer.effect = Effect::FastResearch;
        answer.lines << QCoreApplication::translate(
            "ovs::CheatConsole", "[X] Venko à piraté le système les améliorations vont plus vite !");
    } else if (command == u"intrus venko rapid boosts") {
        answer.effect = Effect::NormalResearch;
        answer.lines << QCoreApplication::translate(
            "ovs::CheatConsole", "[X] Venko à piraté le système les améliorations n'accèler plus !");
    } else if (command == u"intrus kolar ouvre portails") {
        answer.effect = Effect::OpenGate;
        answer.lines << QCoreApplication::translate("ovs::CheatConsole",
                                                    "[X] Les Vizer ont acces a la Orbalune !");
    } else if (command == u"tyyphg ffya") {
        answer.lines << QCoreApplication::translate(
            "ovs::CheatConsole",
            "[X] T'as vraiment cru qu'il y aurai de l'aide ici ! lol ! enfin force un peu!");
    } else if (command == u"help") {
        answer.lines << QCoreApplication::translate("ovs::CheatConsole",
                                                    "[X] ici on pirate donc tape : \"tyyphg ffya\" !");
    } else if (command == u"kehcka adpxa ezkx") {
        answer.lines << QCoreApplication::translate("ovs::CheatConsole", "[X] ok ok , voila l'aide : ...");
        // The one two-stage answer: a line now, the help text 1200 ms later.
        answer.pauseMs = 1200;
        answer.linesAfterPause << QCoreApplication::translate("ovs::CheatConsole",
                                                              "[X][X][X] AIDE AU PIRATAGE VELMORIS [X][X][X]")
                               << QCoreApplication::translate("ovs::CheatConsole",
                                                              "[X] Il existe trois code pour le moment : [X]")
                               << QStringLiteral("[X]  <<<intrus venko tout rapid boosts>>> [X]")
                               << QStringLiteral("[X]  <<<intrus venko rapid boosts>>> [X]")
                               << QStringLiteral("[X]  <<<intrus kolar ouvre portails>>> [X]")
                               << QCoreApplication::translate("ovs::CheatConsole",
                                                              "[X] enlève les <<<>>> et tu as les codes [X]");
    }
    // Unmatched text gives effect None, empty lists and no pause.
    return answer;
}

} // namespace ovs::CheatConsole
