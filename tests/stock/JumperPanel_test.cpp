/*
 * Drives the jumper hangar panel through clicks and checks what its two lists, its detail tile
 * StokcSelect1 and its description label show. The panel reads the global CityStock and
 * JumperFleet(1..6), so the fixture fills them with defaults before each test and empties them
 * afterwards, keeping tests apart. Lists are compared as "title|quantity" strings built from their
 * tiles, which are numbered from 1. A Seam swaps the Random source for the hidden test button, and
 * a last test checks how hangar tags are read as numbers.
 */
#include "runtime/Paths.h"
#include "runtime/Random.h"
#include "runtime/Seam.h"
#include "stock/CityStock.h"
#include "stock/HangarLists.h"
#include "stock/JumperFleet.h"
#include "stock/JumperLayout.h"
#include "stock/JumperPanel.h"
#include "widgets/StockSelection.h"
#include "widgets/StokcSelect.h"
#include "stock/TransfertButton.h"
#include "support/GameFolder.h"
#include "support/PanelShowcase.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/Mouse.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace ovs {
namespace {

class JumperPanelTest : public ::testing::Test {
protected:
    // The globals are set before show(), so the panel's first display already sees a new player's
    // stock.
    void SetUp() override {
        CityStock = DefaultCityStock();
        for (int n = 1; n <= 6; ++n)
            JumperFleet(n) = DefaultJumper();
        panel.show();
    }
    // Resetting to empty records keeps the next test, in this file or another, from inheriting
    // this stock.
    void TearDown() override {
        CityStock = {};
        for (int n = 1; n <= 6; ++n)
            JumperFleet(n) = {};
    }

    static QStringList items(const StockSelection* list) {
        QStringList all;
        // Tiles run from 1 to ItemCount inclusive.
        for (int i = 1; i <= list->ItemCount(); ++i)
            all << list->Tile(i)->Title() + QLatin1Char('|') + list->Tile(i)->Quant();
        return all;
    }
    static void clickTile(StokcSelect* tile) { test::click(tile, QPoint(60, 20)); }
    // Clicks the first tile with that title; a missing title fails the test but lets it continue.
    void clickItem(const StockSelection* list, const QString& title) {
        for (int i = 1; i <= list->ItemCount(); ++i)
            if (list->Tile(i)->Title() == title) return clickTile(list->Tile(i));
        ADD_FAILURE() << title.toStdString() << " is not listed";
    }
    QString description() const { return panel.LargeDescriptioJumper->text(); }

    // The GameFolder is declared before the panel, so it is built first and destroyed last.
    test::GameFolder folder;
    JumperPanel panel;
};

TEST_F(JumperPanelTest, ANewPlayersHangarListsTheCitysGoodsAndOnlyTheFirstJumperAnswers) {
    EXPECT_EQ(panel.Label4->text(), QStringLiteral("Jumpers"));
    EXPECT_EQ(panel.JumperTitle->text(), QStringLiteral("Jumper n°1"));
    EXPECT_FALSE(panel.StokcSelect1->isVisible());
    EXPECT_FALSE(panel.Transfertjumper->isVisible());
    EXPECT_FALSE(panel.Command1->isVisible());
    EXPECT_EQ(panel.PBjumper->value(), 0);
    // All six jumper tiles start with the same title and a black box, and only the first one is
    // enabled.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(panel.JumperBut[k]->Title(), QStringLiteral("Rerava Vodudi")) << k;
        EXPECT_EQ(panel.JumperBut[k]->ColorBox(), QColor(Qt::black)) << k;
        EXPECT_EQ(panel.JumperBut[k]->Enabled(), k == 0) << k;
    }

    panel.ListCityStock();
    // The default goods values are 4, 5, 6, 1, 0, 2, 3, 7 with quantities 100, 200, 0, 10, 0,
    // 1000, 100, 10. The two value-0 slots and the value-6 slot holding 0 are absent, and the
    // others follow slot order, each quantity after a leading blank.
    EXPECT_EQ(items(panel.SSCity), (QStringList{"Explosif C-4| 100", "Eau| 200", "Zarudiz| 10",
                                                "Nourriture| 1000", "Arme P-90| 100", "Réacteur| 10"}));
    // Tile 2 is water: its tag "5" is the good's value, with icon 18 and a green box.
    EXPECT_EQ(panel.SSCity->Tile(2)->Tag(), QStringLiteral("5"));
    EXPECT_EQ(panel.SSCity->Tile(2)->TypeStock(), 18);
    EXPECT_EQ(panel.SSCity->Tile(2)->ColorBox(), QColor(0, 255, 0));
    EXPECT_EQ(panel.SSJump->ItemCount(), 0);
    panel.ListCityStock();
    EXPECT_EQ(panel.SSCity->ItemCount(), 6) << "showing the panel again rebuilds, not appends";

    // Only the first jumper tile is enabled, so this click on the second one changes nothing.
    clickTile(panel.JumperBut[1]);
    EXPECT_EQ(panel.SSJump->ItemCount(), 0) << "a disabled jumper tile does nothing";
    EXPECT_FALSE(panel.StokcSelect1->isVisible());

    clickItem(panel.SSCity, QStringLiteral("Eau"));
    // Water is picked, then the first jumper. The jumper click lists its default cargo, whose only
    // known good is value 3 with 4 aboard. It also replaces the water in the detail with the
    // jumper tile's title, empty quantity and tag, and the jumper description.
    clickTile(panel.JumperBut[0]);
    EXPECT_EQ(items(panel.SSJump), QStringList{QStringLiteral("Arme P-90| 4")});
    const StokcSelect* detail = panel.StokcSelect1;
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->Title(), QStringLiteral("Rerava Vodudi"));
    EXPECT_EQ(detail->Quant(), QString());
    EXPECT_EQ(detail->Tag(), QString());
    EXPECT_EQ(detail->TypeStock(), 0);
    EXPECT_EQ(detail->ColorBox(), QColor(Qt::black));
    EXPECT_EQ(description(), HangarLists::JumperDescription());
    EXPECT_TRUE(
        description().startsWith(QStringLiteral("Le Jumper est le vaisseau velmorien par exelence.")));
}

TEST_F(JumperPanelTest, ClickingAGoodShowsItsDetailAndDescription) {
    // Each cargo entry is {good, quantity, third field}. Slot 5 holds good 2 with 0, and slot 6
    // holds an unknown good 9.
    JumperFleet(1).Cargo[3] = {6, 12, 0};
    JumperFleet(1).Cargo[5] = {2, 0, 0};
    JumperFleet(1).Cargo[6] = {9, 5, 0};
    panel.ListCityStock();
    clickTile(panel.JumperBut[0]);
    // Slot 1's default P-90 comes first, then slots 3 and 5 in order; slot 6, holding good 9, is
    // skipped.
    EXPECT_EQ(items(panel.SSJump),
              (QStringList{"Arme P-90| 4", "Stock de grain| 12", "Stock de Nourriture| 0"}))
        << "empty amounts are listed aboard, unknown goods never";

    struct Case {
        const StockSelection* list;
        const char* item;
        const char* title;
        const char* quantity;
        QColor colour;
        int icon;
        int good;
    };
    // The detail names a good in its own way, different from the list title: "Eau" in the city
    // list becomes "Stock d'eau", and "Stock de grain" aboard becomes "Grain". The colour and icon
    // come from the good.
    const Case cases[] = {
        {panel.SSCity, "Eau", "Stock d'eau", "200", QColor(0, 255, 0), 18, GoodsType::Eau},
        {panel.SSCity, "Réacteur", "Réacteur", "10", QColor(0, 0, 255), 16, GoodsType::Reacteur},
        {panel.SSJump, "Stock de grain", "Grain", "12", QColor(0, 255, 0), 18, GoodsType::Graina},
        {panel.SSJump, "Stock de Nourriture", "Nourriture", "0", QColor(0, 255, 0), 18,
         GoodsType::Nourriture},
    };
    for (const Case& c : cases) {
        clickItem(c.list, QString::fromUtf8(c.item));
        const StokcSelect* detail = panel.StokcSelect1;
        EXPECT_EQ(detail->Title(), QString::fromUtf8(c.title)) << c.item;
        EXPECT_EQ(detail->Quant(), QString::fromLatin1(c.quantity)) << c.item;
        EXPECT_EQ(detail->ColorBox(), c.colour) << c.item;
        EXPECT_EQ(detail->TypeStock(), c.icon) << c.item;
        EXPECT_EQ(detail->Tag(), QString::number(c.good)) << c.item;
        EXPECT_EQ(description(), GoodsType::Find(c.good)->description) << c.item;
    }
}

TEST_F(JumperPanelTest, CargoListFollowsTheJumperAndItsDetailTheFirstJumper) {
    // Jumper 3's cargo is cleared first, so only these two slots show.
    JumperFleet(3).Cargo = {};
    JumperFleet(3).Cargo[0] = {3, 40, 0};
    JumperFleet(3).Cargo[1] = {7, 2, 0};
    // The argument counts from 0, so 2 lists JumperFleet(3).
    panel.ListJumperCargo(2);
    EXPECT_EQ(items(panel.SSJump), (QStringList{"Arme P-90| 40", "Réacteur| 2"}));
    // 6 and -1 name no jumper, and the list keeps its two items instead of being cleared.
    for (const int outside : {6, -1}) {
        panel.ListJumperCargo(outside);
        EXPECT_EQ(panel.SSJump->ItemCount(), 2) << outside;
    }
    clickItem(panel.SSJump, QStringLiteral("Arme P-90"));
    // The detail takes its quantity from jumper 1 (4 P-90), not from the jumper whose list is
    // shown (40).
    EXPECT_EQ(panel.StokcSelect1->Quant(), QStringLiteral("4")) << "the quantity aboard jumper 1";
}

TEST_F(JumperPanelTest, TheHiddenTestButtonAddsARandomItemWhoseDetailKeepsTheLastGood) {
    // Rnd always returns 0.999, so the item the test button adds is the same in every run.
    struct Dice : Random {
        double Rnd() override { return 0.999; }
    } dice;
    // The Scoped object puts dice in place of the program's Random until it goes out of scope.
    Seam<Random>::Scoped loaded(dice);
    panel.ListCityStock();
    clickItem(panel.SSCity, QStringLiteral("Zarudiz"));

    // The hidden button adds one tile to the jumper list, with icon 11, quantity 1, a red box and
    // no tag.
    panel.Command1->click();
    ASSERT_EQ(panel.SSJump->ItemCount(), 1);
    const StokcSelect* added = panel.SSJump->Tile(1);
    EXPECT_EQ(added->TypeStock(), 11);
    EXPECT_EQ(added->Quant(), QStringLiteral("1"));
    EXPECT_EQ(added->ColorBox(), QColor(255, 0, 0));
    EXPECT_EQ(added->Tag(), QString());

    // Its empty tag reads as good 0, so the detail's tag and quantity become 0. Its title and
    // description stay those of the zarudiz picked before.
    clickTile(panel.SSJump->Tile(1));
    EXPECT_EQ(panel.StokcSelect1->Tag(), QStringLiteral("0"));
    EXPECT_EQ(panel.StokcSelect1->Quant(), QStringLiteral("0"));
    EXPECT_EQ(panel.StokcSelect1->Title(), QStringLiteral("Zarudiz")) << "no good: the rest stays";
    EXPECT_EQ(description(), GoodsType::Find(GoodsType::Zarudiz)->description);

    // The arrow is hidden (see the first test), so its handler is called directly. The city list
    // keeps its six items.
    panel.Transfertjumper_TransfertClick();
    EXPECT_EQ(items(panel.SSCity).size(), 6) << "the arrow moves nothing";
}

// A new player's hangar with the first jumper and the water picked, over the panel's own picture.
// To look at it: OVS_SHOWCASE_DIR=/tmp test_stock --gtest_filter=JumperPanelTest.Showcase*
TEST_F(JumperPanelTest, ShowcaseANewHangarOverItsPicture) {
    // The real game folder is needed here to read the panel's picture and the game fonts.
    SetProgramFolder(QStringLiteral(OVS_GAME_DIR));
    LoadGameFonts();
    EXPECT_EQ(ReadPicture(GamePath(QString::fromLatin1(JumperLayout::Background))).size(),
              JumperLayout::Panel)
        << "the build draws the panel's picture";
    panel.ListCityStock();
    clickTile(panel.JumperBut[0]);
    clickItem(panel.SSCity, QStringLiteral("Eau"));
    test::Showcase(panel, QStringLiteral("hangar"));
    std::vector<const QWidget*> controls = {panel.Label4,
                                            panel.SSJump,
                                            panel.SSCity,
                                            panel.JumperTitle,
                                            panel.StokcSelect1,
                                            panel.PBjumper,
                                            panel.LargeDescriptioJumper};
    // The six jumper tiles join the named controls for the layout check.
    controls.insert(controls.end(), panel.JumperBut.begin(), panel.JumperBut.end());
    test::ExpectLaidOut(panel, controls);
}

TEST(HangarTags, ReadTheNumberAtTheStartOfTheTag) {
    const std::vector<std::pair<const char*, double>> cases = {
        {"5", 5}, {"  7", 7}, {"3abc", 3}, {"1.5", 1.5}, {"-2", -2}, {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}};
    for (const auto& [tag, value] : cases)
        EXPECT_EQ(HangarLists::TagNumber(QString::fromLatin1(tag)), value) << tag;
    // PlainNumber writes a whole number without a decimal part.
    EXPECT_EQ(HangarLists::PlainNumber(5), QStringLiteral("5"));
    EXPECT_EQ(HangarLists::PlainNumber(1.5), QStringLiteral("1.5"));
}

} // namespace
} // namespace ovs
