#include "runtime/Paths.h"
#include "support/GameFolder.h"
#include "widgets/KitArt.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

// The end of an English picture says it is whole, its inside cannot be read: the French one shows.
TEST(KitArtTest, AnEnglishPictureThatCannotBeReadGivesWayToTheFrenchOne) {
    test::GameFolder folder;
    folder.write("Interface/Widgets/Barre.png", test::SolidPng(4, 3, Qt::red));
    QByteArray broken = test::SolidPng(4, 3, Qt::blue);
    broken.replace(12, 8, "XXXXXXXX"); // its header chunk
    folder.write("Lang/en/Interface/Widgets/Barre.png", broken);

    const QString english = GamePath(QStringLiteral("Interface\\Widgets\\Barre.png"), Language::English);
    ASSERT_EQ(english, folder.path("Lang/en/Interface/Widgets/Barre.png"));
    EXPECT_EQ(ReadPicture(english).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(ReadPicture(folder.path("Interface/Widgets/Bar.png")).isNull())
        << "a French picture has nothing to give way to";
}

} // namespace
} // namespace ovs
