/*
 * Reads the program's arguments into a CommandLine, stopping at the first help or version request
 * or at the first option it does not know, and supplies the texts printed for --help and
 * --version.
 */
#include "shell/CommandLine.h"

#include "shell/Version.h"

namespace ovs {

namespace {

CommandLine refused(const QString& why) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = why;
    return line;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine line;
    // Starts at 1 to skip the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"-h" || argument == u"--help") {
            line.action = CommandLine::Action::Help;
            // Returns at once, so later arguments go unchecked: "ovs --help --bogus" gives Help.
            return line;
        }
        if (argument == u"--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == u"--script") {
            if (i + 1 >= arguments.size())
                return refused(QStringLiteral("--script attend le nom d'un fichier"));
            // The next argument is taken as the file name, even one that begins with "-"; with
            // --script given twice the last name wins.
            line.script = arguments[++i];
        } else if (argument == u"--virtual-clock") {
            line.virtualClock = true;
        } else {
            // Only the first 60 characters of the unknown option are echoed back.
            return refused(QStringLiteral("option inconnue « %1 »").arg(argument.left(60)));
        }
    }
    // Checked after the loop, so the order does not matter: "--virtual-clock --script f" is
    // accepted.
    if (line.virtualClock && !line.script)
        return refused(QStringLiteral("--virtual-clock ne va qu'avec --script"));
    return line;
}

QString UsageText() {
    return QStringLiteral(
        "usage : ovs [--script FICHIER [--virtual-clock]] | --help | --version\n"
        "Orbalune Velmoris Simulation, la base d'une cité sur un monde océan.\n"
        "\n"
        "  --script FICHIER  joue les actions du fichier, une par ligne, puis laisse le jeu ouvert\n"
        "  --virtual-clock   avec --script : le temps du jeu ne suit plus l'horloge, et le jeu\n"
        "                    s'arrête quand le script est joué\n"
        "  -h, --help        affiche cette aide\n"
        "  --version         affiche la version du jeu\n"
        "\n"
        "Le manuel : man ovs.\n");
}

QString VersionText() {
    return QStringLiteral("ovs 1.0.%1\n").arg(Revision);
}

} // namespace ovs
