#include "runtime/Files.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>

using ovs::ReadWholeFile;
using ovs::test::GameFolder;

TEST(Files, ReadWholeFileStopsAtItsLimit) {
    GameFolder folder;
    folder.write(QStringLiteral("ten"), "0123456789");
    folder.write(QStringLiteral("empty"), "");
    EXPECT_EQ(ReadWholeFile(folder.path(QStringLiteral("ten")), 10), QByteArray("0123456789"));
    EXPECT_EQ(ReadWholeFile(folder.path(QStringLiteral("ten")), 9), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.path(QStringLiteral("empty")), 1 << 30), QByteArray());
    EXPECT_EQ(ReadWholeFile(folder.path(QStringLiteral("missing")), 10), std::nullopt);
    // A file whose size the system does not know is read up to the limit and no further.
    EXPECT_EQ(ReadWholeFile(QStringLiteral("/dev/zero"), 1 << 20), std::nullopt);
}
