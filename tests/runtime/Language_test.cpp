/*
 * Checks how the game picks French or English. LanguageOfSystem looks only at the first of the
 * system's UI languages. GameLanguage prefers GENERAL/LANGUE in Config/OVS.ovss when it reads en
 * or fr, and otherwise falls back to the system. Each settings case runs in a fresh
 * test::GameFolder, with the system languages fixed by test::FixedSystemLanguages.
 */
#include "runtime/Language.h"
#include "support/GameFolder.h"
#include "support/SystemLanguage.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(LanguageTest, TheSystemsFirstLanguageDecidesFrenchOrEnglish) {
    // The French cases show that the match ignores letter case and takes either "-" or "_".
    // "frr-DE" shows that the whole language part must be "fr", not just its first two letters. An
    // empty list gives English.
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{"fr-FR"}, Language::French},
        {{"fr"}, Language::French},
        {{"fr_CA", "en-US"}, Language::French},
        {{"FR-be"}, Language::French},
        {{"en-US", "fr-FR"}, Language::English}, // the first one counts
        {{"de-DE"}, Language::English},
        {{"frr-DE"}, Language::English}, // North Frisian is not French
        {{}, Language::English},
    };
    // The failure message joins the case's list with commas, so a failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfSystem(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
}

// GENERAL/LANGUE chooses when it names a language; anything else leaves it to the system.
TEST(LanguageTest, TheSettingOverridesTheSystemAndABadValueMeansTheSystemsLanguage) {
    // Each config is tried on a French and a German system. A value that leaves the choice to the
    // system therefore shows up as French, then English, while a real setting gives the same
    // language on both.
    const struct {
        const char* config; // null: no settings file
        Language onFrench;
        Language onGerman;
    } cases[] = {
        {nullptr, Language::French, Language::English},
        {"[GENERAL]\r\nRES=1\r\n", Language::French, Language::English},
        {"[GENERAL]\r\nLANGUE=en\r\n", Language::English, Language::English},
        {"[GENERAL]\r\nLANGUE=fr\r\n", Language::French, Language::French},
        {"[general]\r\nlangue= EN \r\n", Language::English, Language::English},
        {"[GENERAL]\r\nLANGUE=de\r\n", Language::French, Language::English},
        {"[GENERAL]\r\nLANGUE=\r\n", Language::French, Language::English},
        {"[GENERAL]\r\nLANGUE=english\r\n", Language::French, Language::English},
        {"[GATE]\r\nLANGUE=en\r\n", Language::French, Language::English},
    };
    for (const auto& c : cases) {
        test::GameFolder folder;
        if (c.config) folder.write(QStringLiteral("Config/OVS.ovss"), c.config);
        const char* shown = c.config ? c.config : "(no file)";
        {
            // The braces end the French override before the German one is made, so the two never
            // overlap.
            test::FixedSystemLanguages french({QStringLiteral("fr-FR")});
            EXPECT_EQ(GameLanguage(), c.onFrench) << shown;
        }
        test::FixedSystemLanguages german({QStringLiteral("de-DE")});
        EXPECT_EQ(GameLanguage(), c.onGerman) << shown;
    }
}

} // namespace
} // namespace ovs
