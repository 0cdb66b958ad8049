/*
 * Tests MakeDirTree and SaveWithFolder. MakeDirTree creates each missing level of a backslash
 * path, accepts one that exists, returns false without a separator, and throws GameError when a
 * file stands in the way. SaveWithFolder calls the write only once the player's folder exists, and
 * returns the write's result.
 */
#include "runtime/GameError.h"
#include "runtime/Mod_MkDir.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(MkDir, MakesEveryMissingLevelAndAcceptsWhatExists) {
    test::GameFolder folder;
    const QString deep = folder.path() + "\\Save\\Alpha\\deeper";
    EXPECT_FALSE(DirExists(deep));
    EXPECT_TRUE(MakeDirTree(deep));
    EXPECT_TRUE(DirExists(deep));
    EXPECT_TRUE(MakeDirTree(deep));
    EXPECT_TRUE(MakeDirTree(folder.path() + "\\Save\\")); // a trailing separator splits on itself
    EXPECT_FALSE(MakeDirTree("NoSeparator"));
}

TEST(MkDir, AFileInTheWayRaisesAndTheSaveConventionReturnsFalse) {
    test::GameFolder folder;
    folder.write("Save/Alpha", "not a folder");
    EXPECT_FALSE(DirExists(folder.path() + "\\Save\\Alpha"));
    EXPECT_THROW(MakeDirTree(folder.path() + "\\Save\\Alpha"), GameError);

    bool wrote = false;
    // "Alpha" is a file here, so the write is never called; "Beta"'s folder is made first, and
    // "Gamma" shows the write's false is passed back.
    EXPECT_FALSE(SaveWithFolder(PlayerFolder("Alpha"), [&] { return wrote = true; }));
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(SaveWithFolder(PlayerFolder("Beta"), [&] { return wrote = true; }));
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(folder.exists("Save/Beta"));
    EXPECT_FALSE(SaveWithFolder(PlayerFolder("Gamma"), [] { return false; }));
}

} // namespace
} // namespace ovs
