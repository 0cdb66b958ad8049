/*
 * Drives a StockSelection, resized and shown by the fixture, through adding, clearing, clicking,
 * deleting, scrolling and rebuilding from its own click handler. Items are numbered from 1, and
 * Tile(0) is the hidden template the items are made from. Positions are checked in twips through
 * Twips, at 15 twips a pixel here. The fixture records ClickEx and ItemClick in the order they
 * arrive, so tests can check what was reported and in which order.
 */
#include "widgets/StockSelection.h"

#include "runtime/Twips.h"
#include "widgets/StokcSelect.h"
#include "support/GameFolder.h"
#include "widgets/Mouse.h"
#include "widgets/VerticalBarre.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class StockSelectionTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    StockSelection list;
    QStringList events;

    void SetUp() override {
        list.resize(230, 176); // 2640 twips: four tiles show
        list.show();
        // Connected in SetUp, before any connection a test adds, so these handlers run first on
        // each emission.
        QObject::connect(&list, &StockSelection::ClickEx, [this](const QString& tag, int index) {
            events << QStringLiteral("ClickEx %1 %2").arg(tag).arg(index);
        });
        QObject::connect(&list, &StockSelection::ItemClick,
                         [this](int index) { events << QStringLiteral("ItemClick %1").arg(index); });
    }
    void addGoods(const QStringList& titles) {
        for (const QString& title : titles)
            list.AddNewEx(18, QStringLiteral(" 10"), Qt::green, title, QStringLiteral("tag ") + title, true);
    }
    // Starts at 1, so the template never shows among the titles.
    QStringList titles() const {
        QStringList all;
        for (int i = 1; i <= list.ItemCount(); ++i)
            all << list.Tile(i)->Title();
        return all;
    }
    int tileTop(int index) const { return Twips(list.Tile(index)->y()); }
    // A point well inside the tile's left part, taken in the tile's own pixels.
    void clickItem(int index) { test::click(list.Tile(index), QPoint(60, 20)); }
};

TEST_F(StockSelectionTest, ItemsStackOneUnderTheOtherAndTheContentGrowsWithThem) {
    EXPECT_TRUE(list.AddNewEx(18, QStringLiteral(" 200"), QColor(0, 255, 0), QStringLiteral("Eau"),
                              QStringLiteral("5"), true));
    EXPECT_TRUE(list.AddNewEx(1, QStringLiteral(" 100"), QColor(255, 0, 0), QStringLiteral("Arme P-90"),
                              QStringLiteral("3"), true));
    EXPECT_TRUE(list.AddNewEx(16, QStringLiteral(" 10"), QColor(0, 0, 255), QStringLiteral("Réacteur"),
                              QStringLiteral("7"), false));
    ASSERT_EQ(list.ItemCount(), 3);
    // Tiles are 690 twips high and stacked without gaps: item k's top is (k - 1) * 690, and three
    // items make 2070 twips of content, which the scrolled content widget also takes.
    EXPECT_EQ(tileTop(1), 0);
    EXPECT_EQ(tileTop(2), 690);
    EXPECT_EQ(tileTop(3), 1380);
    EXPECT_EQ(list.ContentHeight(), 2070);
    EXPECT_EQ(Twips(list.PcDefil()->height()), 2070);

    const StokcSelect* water = list.Tile(1);
    EXPECT_TRUE(water->isVisible());
    EXPECT_EQ(water->Title(), QStringLiteral("Eau")) << "the title is set after the type";
    EXPECT_EQ(water->Quant(), QStringLiteral(" 200"));
    EXPECT_EQ(water->ColorBox(), QColor(0, 255, 0));
    EXPECT_EQ(water->Tag(), QStringLiteral("5"));
    EXPECT_EQ(water->TypeStock(), 18);
    EXPECT_FALSE(list.Tile(3)->Enabled());

    // The template stays hidden and disabled, with type 11 and a black square.
    const StokcSelect* model = list.Tile(0);
    EXPECT_FALSE(model->isVisible());
    EXPECT_FALSE(model->Enabled());
    EXPECT_EQ(model->TypeStock(), 11);
    EXPECT_EQ(model->ColorBox(), QColor(Qt::black));
}

TEST_F(StockSelectionTest, AddNewKeepsTheTemplatesEmptyTitleUnlessTheTypeNamesIt) {
    EXPECT_TRUE(list.AddNew(13, QStringLiteral("1"), Qt::red));
    EXPECT_TRUE(list.AddNew(3, QStringLiteral("1"), Qt::red, false));
    // Type 13 leaves the template's empty title in place, type 3 writes "Drones" over it.
    EXPECT_EQ(titles(), (QStringList{QString(), QStringLiteral("Drones")}));
    EXPECT_EQ(list.Tile(1)->Tag(), QString());
    EXPECT_TRUE(list.Tile(1)->Enabled()) << "enabled unless told otherwise";
    EXPECT_FALSE(list.Tile(2)->Enabled());

    // Types 19 and -1 are refused, so two items remain and the content is 2 * 690 = 1380 twips.
    EXPECT_FALSE(list.AddNew(19, QStringLiteral("1"), Qt::red));
    EXPECT_FALSE(list.AddNewEx(-1, QString(), Qt::red, QStringLiteral("x"), QStringLiteral("x"), true));
    EXPECT_EQ(list.ItemCount(), 2) << "a type with no icon adds nothing";
    EXPECT_EQ(list.ContentHeight(), 1380);
}

TEST_F(StockSelectionTest, ClearAllRemovesTheItemsAndTheNextOneIsItemOneAgain) {
    list.ClearAll();
    EXPECT_EQ(list.ItemCount(), 0) << "nothing to clear: nothing happens";
    addGoods({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list.ClearAll();
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_NE(list.Tile(0), nullptr) << "the template stays";
    // The height left from three items, 2070, changes only at the next add, which makes it 690 for
    // one.
    EXPECT_EQ(list.ContentHeight(), 2070) << "the content keeps its height until items come again";
    addGoods({QStringLiteral("D")});
    EXPECT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(list.Tile(1)->Title(), QStringLiteral("D"));
    EXPECT_EQ(tileTop(1), 0);
    EXPECT_EQ(list.ContentHeight(), 690);
}

TEST_F(StockSelectionTest, ClickOnAnEnabledItemSelectsItsTagThenReportsIt) {
    // "-1" before anything has been selected.
    EXPECT_EQ(list.Selected(), QStringLiteral("-1"));
    addGoods({QStringLiteral("A"), QStringLiteral("B")});
    list.AddNewEx(1, QStringLiteral(" 4"), Qt::red, QStringLiteral("C"), QStringLiteral("3"), false);
    QString selectedDuringClickEx;
    // Connected after the fixture's handler, so it reads Selected while ClickEx is still being
    // emitted.
    QObject::connect(&list, &StockSelection::ClickEx, [&] { selectedDuringClickEx = list.Selected(); });

    clickItem(2);
    EXPECT_EQ(list.Selected(), QStringLiteral("tag B"));
    EXPECT_EQ(selectedDuringClickEx, QStringLiteral("tag B")) << "Selected is set before the events";
    EXPECT_EQ(events, (QStringList{QStringLiteral("ClickEx tag B 2"), QStringLiteral("ItemClick 2")}));

    // Item 3 was added disabled, so clicking it neither selects nor emits.
    clickItem(3);
    EXPECT_EQ(list.Selected(), QStringLiteral("tag B")) << "a disabled item changes nothing";
    EXPECT_EQ(events.size(), 2);
}

TEST_F(StockSelectionTest, DeleteMovesTheFollowingItemsUpOverItemKMinusOne) {
    const struct {
        int k;
        bool result;
        QStringList left;
    } cases[] = {
        {2, true, {"B", "C"}},       {3, true, {"A", "C"}},       {4, true, {"A", "B"}},
        {1, false, {"A", "B", "C"}}, {0, false, {"A", "B", "C"}}, {5, false, {"A", "B", "C"}},
    };
    // Each case rebuilds A, B, C with tile 3 disabled; Delete(k) removes item k - 1, so k = 2
    // drops A and k = 4 drops C, while 0, 1 and 5 leave all three.
    for (const auto& c : cases) {
        list.ClearAll();
        addGoods({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        list.Tile(3)->setEnabled(false);
        EXPECT_EQ(list.Delete(c.k), c.result) << "k = " << c.k;
        EXPECT_EQ(titles(), c.left) << "k = " << c.k;
        // The contents move up; the tags stay with their tiles.
        const QStringList tags{QStringLiteral("tag A"), QStringLiteral("tag B"), QStringLiteral("tag C")};
        // Tag stays with the tile's place while title and enabled state move up: for k = 3, C
        // moves into tile 2, which keeps "tag B" and becomes disabled.
        for (int i = 1; i <= list.ItemCount(); ++i) {
            EXPECT_EQ(list.Tile(i)->Tag(), tags[i - 1]) << "k = " << c.k;
            EXPECT_EQ(list.Tile(i)->Enabled(), list.Tile(i)->Title() != QStringLiteral("C"));
        }
    }
    EXPECT_EQ(list.Tile(0)->Title(), QString()) << "the template is never written";
    EXPECT_FALSE(list.Tile(0)->Enabled());

    list.ClearAll();
    addGoods({QStringLiteral("A")});
    // With one item, Delete(2) removes item 1; Delete(1) would mean item 0, the template, and
    // returns false.
    EXPECT_TRUE(list.Delete(2)) << "the only item goes";
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_FALSE(list.Delete(1));
    EXPECT_NE(list.Tile(0), nullptr);
}

TEST_F(StockSelectionTest, ScrollbarSlidesTheContentUntilTheLastItemShowsAtTheBottom) {
    VerticalBarre* bar = list.VBS();
    // The bar is 10 pixels wide against the right edge, from x 220 to 229.
    EXPECT_EQ(bar->geometry(), QRect(220, 0, 10, 176)) << "on the right edge, as high as the list";
    EXPECT_EQ(bar->Value(), 0);
    addGoods({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}); // 6900 twips of content
    EXPECT_EQ(list.PcDefil()->y(), 0);

    // Dragging the thumb to the bar's last pixel gives 100, which scrolls the content up by its
    // height less the list's: 6900 - 2640 = 4260 twips.
    test::press(bar, QPoint(5, 100));
    test::move(bar, QPoint(5, 175), Qt::LeftButton);
    test::release(bar, QPoint(5, 175));
    ASSERT_EQ(bar->Value(), 100);
    EXPECT_EQ(Twips(list.PcDefil()->y()), -(6900 - 2640));
    const QRect last = list.Tile(10)->geometry().translated(list.PcDefil()->pos());
    EXPECT_TRUE(list.rect().contains(last)) << "the last item is in view";

    // Value 50 scrolls half as far: 4260 / 2 = 2130 twips.
    bar->setValue(50);
    bar->Redraw();
    EXPECT_EQ(Twips(list.PcDefil()->y()), -2130);

    // On resize the bar keeps the full height and the tiles take the width left of it, 230 - 10 =
    // 220.
    list.resize(230, 600);
    EXPECT_EQ(bar->geometry(), QRect(220, 0, 10, 600));
    EXPECT_EQ(list.Tile(1)->width(), 220);
    list.ClearAll();
    addGoods({"only"});
    EXPECT_EQ(list.PcDefil()->y(), 0) << "a list that fits does not move, so the new item shows";
}

// The handler clears and refills the list while one of the old tiles is still delivering its
// click.
TEST_F(StockSelectionTest, HandlerMayRebuildTheListFromTheClickOfOneOfItsItems) {
    addGoods({QStringLiteral("A"), QStringLiteral("B")});
    QObject::connect(&list, &StockSelection::ItemClick, [this] {
        list.ClearAll();
        addGoods({QStringLiteral("C")});
    });
    clickItem(2);
    // Flushes posted deletions, so old tiles removed later through deleteLater are gone before the
    // count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("C")}));
    EXPECT_EQ(list.PcDefil()->findChildren<StokcSelect*>().size(), 2u)
        << "template and C; the old tiles are gone";
}

} // namespace
} // namespace ovs
