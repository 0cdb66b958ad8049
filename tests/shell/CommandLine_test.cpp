/*
 * Tests ReadCommandLine against a table of argument lists and checks the action, script, clock
 * flag and error each one gives. A second test pulls every option out of UsageText with a pattern.
 * It checks that both manual pages under data/desktop name each one, and that VersionText starts
 * with the game's name.
 */
#include "shell/CommandLine.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace ovs {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsTheGamesOptionsAndRefusesAnythingElse) {
    const struct {
        QStringList arguments;
        Action action;
        // Only compared for Play cases, like virtualClock.
        std::optional<QString> script;
        bool virtualClock;
    } cases[] = {
        {{}, Action::Play, std::nullopt, false},
        {{"--script", "a.ovsplay"}, Action::Play, "a.ovsplay", false},
        {{"--script", "a.ovsplay", "--virtual-clock"}, Action::Play, "a.ovsplay", true},
        {{"--virtual-clock", "--script", "--help"}, Action::Play, "--help", true}, // a file named so
        {{"--help"}, Action::Help, std::nullopt, false},
        {{"-h", "--bogus"}, Action::Help, std::nullopt, false},
        {{"--version"}, Action::Version, std::nullopt, false},
        {{"--script"}, Action::Refuse, std::nullopt, false},
        {{"--virtual-clock"}, Action::Refuse, std::nullopt, false},
        {{"--bogus"}, Action::Refuse, std::nullopt, false},
        {{"-platform", "xcb"}, Action::Refuse, std::nullopt, false}, // Qt's own options are not the game's
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(QStringList{"ovs"} + c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.action, c.action) << shown;
        // An error message is present exactly when the line is refused, and absent for Play, Help
        // and Version.
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::Refuse) << shown;
        if (c.action == Action::Play) {
            EXPECT_EQ(line.script, c.script) << shown;
            EXPECT_EQ(line.virtualClock, c.virtualClock) << shown;
        }
    }
    // The error names the argument it refused.
    EXPECT_TRUE(ReadCommandLine({"ovs", "--bogus"}).error.contains("--bogus"));
}

// The usage and the manual pages (English and French) name the same options: one added to the game
// and forgotten in a manual shows here.
TEST(CommandLine, TheManualPagesDocumentEveryOptionOfTheUsage) {
    QStringList options;
    QRegularExpressionMatchIterator it =
        QRegularExpression("(?<![\\w-])-(-[a-z-]+|h)\\b").globalMatch(UsageText());
    while (it.hasNext())
        options << it.next().captured(0);
    options.removeDuplicates();
    // The order is that of first appearance in the usage text, after duplicates are dropped.
    EXPECT_EQ(options, QStringList({"--script", "--virtual-clock", "--help", "--version", "-h"}));
    for (const char* name : {"ovs.6", "ovs.fr.6"}) {
        QFile manual(QStringLiteral(OVS_TESTS_DIR "/../data/desktop/") + QLatin1String(name));
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << name;
        // Backslashes are removed because roff pages write hyphens as "\-", which would otherwise
        // hide "--script" from contains.
        const QString page = QString::fromUtf8(manual.readAll()).remove(QLatin1Char('\\'));
        for (const QString& option : options)
            EXPECT_TRUE(page.contains(option)) << name << ": " << option.toStdString();
    }
    EXPECT_TRUE(VersionText().startsWith("ovs 1.0."));
}

} // namespace
} // namespace ovs
