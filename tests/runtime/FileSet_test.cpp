#include "runtime/FileSet.h"
#include "runtime/Files.h"
#include "runtime/GameFiles.h"
#include "runtime/Paths.h"
#include "support/FullDisk.h"
#include "support/GameFolder.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace ovs {
namespace {

// Three saves with their old bytes, and what the folder holds.
class FileSetTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    const QStringList names{"amelio.ovssp", "City.ovssp", "Jumper.ovssp"};

    void SetUp() override {
        for (const QString& name : names)
            folder.write("Save/Alpha/" + name, "old " + name.toLatin1());
    }
    std::vector<FileWrite> newSet(qsizetype size = 64) const {
        std::vector<FileWrite> set;
        for (const QString& name : names)
            set.push_back({folder.path("Save/Alpha/" + name), QByteArray(size, 'n')});
        return set;
    }
    void expectOldSet() const {
        for (const QString& name : names)
            EXPECT_EQ(folder.read("Save/Alpha/" + name), "old " + name.toLatin1()) << name.toStdString();
        QStringList entries =
            QDir(folder.path("Save/Alpha"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        entries.sort();
        EXPECT_EQ(entries, (QStringList{"City.ovssp", "Jumper.ovssp", "amelio.ovssp"}))
            << "no temporary left";
    }
};

// A disk that takes no more bytes: the error comes at the write, at the sync or at the close, and
// any of them keeps every old file.
TEST_F(FileSetTest, AFileThatCannotBeWrittenWholeKeepsEveryOldFileOfTheSet) {
    {
        test::FileSizeLimit limit(100); // the third file needs more
        std::vector<FileWrite> set = newSet(64);
        set[2].bytes = QByteArray(101, 'n');
        EXPECT_FALSE(WriteFileSet(set));
        expectOldSet();
        EXPECT_FALSE(WriteFileAtomically(folder.path("Save/Alpha/City.ovssp"), QByteArray(101, 'n')));
        expectOldSet();
    }
    ASSERT_TRUE(WriteFileSet(newSet(101)));
    for (const QString& name : names)
        EXPECT_EQ(folder.read("Save/Alpha/" + name), QByteArray(101, 'n'));
}

// Whatever stands in one file's way stops the whole set before any file is replaced; a link is never
// written through, and what it leads to stays as it was.
TEST_F(FileSetTest, AFileThatCannotBeReplacedStopsTheWholeSet) {
    folder.write("outside/target", "outside");
    const QString city = folder.path("Save/Alpha/City.ovssp");
    const struct {
        const char* what;
        std::function<bool()> arrange; // false: not possible here
    } cases[] = {
        {"a folder", [&] { return QFile::remove(city) && QDir().mkdir(city); }},
        {"a named pipe",
         [&] { return QFile::remove(city) && ::mkfifo(QFile::encodeName(city).constData(), 0600) == 0; }},
        {"a link", [&] { return QFile::remove(city) && QFile::link(folder.path("outside/target"), city); }},
        {"an immutable file",
         [&] {
             const int fd = ::open(QFile::encodeName(city).constData(), O_RDONLY);
             int flags = FS_IMMUTABLE_FL;
             const bool set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
             ::close(fd);
             return set;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(city);
        QDir().rmdir(city);
        folder.write("Save/Alpha/City.ovssp", "old City.ovssp");
        if (!c.arrange()) {
            std::printf("  (skipped: %s cannot be made here)\n", c.what);
            continue;
        }
        EXPECT_FALSE(WriteFileSet(newSet()));
        EXPECT_EQ(folder.read("Save/Alpha/amelio.ovssp"), "old amelio.ovssp");
        EXPECT_EQ(folder.read("Save/Alpha/Jumper.ovssp"), "old Jumper.ovssp");
        EXPECT_EQ(folder.read("outside/target"), "outside");
        EXPECT_EQ(QDir(folder.path("Save/Alpha")).entryList({"*.ovs-tmp-*"}, QDir::AllEntries | QDir::System),
                  QStringList());
        const int fd = ::open(QFile::encodeName(city).constData(), O_RDONLY | O_NONBLOCK);
        int none = 0;
        if (fd >= 0) ::ioctl(fd, FS_IOC_SETFLAGS, &none);
        if (fd >= 0) ::close(fd);
    }
}

// The game's own files stay inside its folder: a link to elsewhere, in place of a folder or of the
// file, is refused, and a link is removed as a link.
TEST_F(FileSetTest, TheGameNeitherWritesNorRemovesOutsideItsFolder) {
    folder.write("elsewhere/Docs/letter.txt", "a letter");
    SetProgramFolder(folder.path("game"));
    folder.makeDir("game/Save");
    const auto elsewhere = [this](const QString& relative) { return folder.path("elsewhere/" + relative); };
    const auto game = [this](const QString& relative) { return folder.path("game/" + relative); };
    ASSERT_TRUE(QFile::link(elsewhere("Docs"), game("Save/Docs")));
    ASSERT_TRUE(QFile::link(elsewhere("Docs/letter.txt"), game("Save/ListPlayer.ovspl")));

    EXPECT_FALSE(WriteGameFile(game("Save/Docs/letter.txt"), "changed"));
    EXPECT_FALSE(WriteGameFile(game("Save/Docs/new.txt"), "new"));
    EXPECT_FALSE(WriteGameFile(game("Save/ListPlayer.ovspl"), "[PLAYER]"));
    EXPECT_FALSE(WriteGameFile(game("Save/../../elsewhere/Docs/letter.txt"), "changed"));
    EXPECT_FALSE(RemoveGameFile(game("Save/Docs/letter.txt")));
    EXPECT_TRUE(WriteGameFile(game("Save/mine.txt"), "mine"));
    EXPECT_EQ(folder.read("elsewhere/Docs/letter.txt"), "a letter");
    EXPECT_FALSE(folder.exists("elsewhere/Docs/new.txt"));

    EXPECT_TRUE(RemoveGameFile(game("Save/ListPlayer.ovspl")));
    EXPECT_FALSE(QFileInfo(game("Save/ListPlayer.ovspl")).isSymLink());
    EXPECT_EQ(folder.read("elsewhere/Docs/letter.txt"), "a letter");
}

} // namespace
} // namespace ovs
