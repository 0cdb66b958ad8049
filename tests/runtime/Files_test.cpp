#include "runtime/Files.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
}

// Only regular files are read: a pipe with no writer would hold the game forever, a device never
// ends. Either put where a file of the game belongs is refused at once.
TEST(Files, ReadWholeFileRefusesWhatIsNotARegularFile) {
    GameFolder folder;
    const QString pipe = folder.path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    folder.makeDir(QStringLiteral("folder"));
    for (const QString& path : {pipe, folder.path(QStringLiteral("folder")), QStringLiteral("/dev/zero")})
        EXPECT_EQ(ReadWholeFile(path, 1 << 20), std::nullopt) << path.toStdString();
}
