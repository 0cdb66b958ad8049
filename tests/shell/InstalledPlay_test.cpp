/*
 * Checks that an installation built from the build's game folder stays byte for byte unchanged
 * while a player is created from it, and that preparing the player's folder again, as a new
 * version would, keeps that player and the settings. snapshot turns a folder into a sorted list of
 * relative paths, each followed by the MD5 hex of the file's bytes, so two snapshots are equal
 * only when the same files hold the same bytes.
 */
#include "runtime/InstalledGame.h"
#include "runtime/Paths.h"
#include "shell/FrmLoadPlayer.h"
#include "support/GameFolder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Every file of a folder with a digest of its bytes.
QStringList snapshot(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out of the list rather than failing the snapshot.
        if (!file.open(QIODevice::ReadOnly)) continue;
        files << QDir(folder).relativeFilePath(path) + ' ' +
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
    }
    // Sorting makes two snapshots comparable whatever order QDirIterator walks the tree in.
    files.sort();
    return files;
}

// An installation made of the build's game folder, and a player's first games with it.
TEST(InstalledPlay, PlayersMadeOnTheRosterLiveInThePlayersFolderAndOutliveAReinstall) {
    test::GameFolder player;
    test::RecordingDialogs dialogs;
    QTemporaryDir installation;
    const QString installed = installation.path() + "/share/ovs";
    for (const char* part : {"Config", "Save", "Planet", "Interface/Roster", "Fonts"}) {
        QDirIterator it(QStringLiteral(OVS_GAME_DIR "/") + part,
                        {"*.ovss", "*.ovsp", "*.png", "*.ttf", "*.otf"}, QDir::Files);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = installed + '/' + QDir(OVS_GAME_DIR).relativeFilePath(source);
            QDir().mkpath(QFileInfo(target).path());
            ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
        }
    }
    // With no settings file in the installation, the Config/OVS.ovss expected in the player's
    // folder below cannot have come from this file.
    QFile::remove(installed + "/Config/OVS.ovss"); // a developer's settings are never installed
    const QStringList asInstalled = snapshot(installed);

    // std::nullopt is the only result the test accepts from preparing the folder.
    ASSERT_EQ(PrepareGameFolder(player.path(), installed), std::nullopt);
    SetInstalledDataFolder(installed);
    {
        FrmLoadPlayer form;
        form.Form_Load();
        dialogs.inputAnswers = {QString("Alpha")};
        form.NewPlayer_Click();
        ASSERT_EQ(form.LstPlayer->count(), 1);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    for (const char* file : {"Config/OVS.ovss", "Save/ListPlayer.ovspl", "Save/Alpha/amelio.ovssp",
                             "Save/Alpha/City.ovssp", "Save/Alpha/Jumper.ovssp"})
        EXPECT_TRUE(player.exists(file)) << file;
    EXPECT_EQ(snapshot(installed), asInstalled);

    // The next version of the game: the player and the settings stay.
    const QStringList playersFiles = snapshot(player.path());
    // playersFiles was taken while Save/amelio.ovss was there, so the second preparation must put
    // it back with the same bytes for the comparison below to hold.
    QFile::remove(player.path("Save/amelio.ovss"));
    ASSERT_EQ(PrepareGameFolder(player.path(), installed), std::nullopt);
    EXPECT_EQ(snapshot(player.path()), playersFiles);
    FrmLoadPlayer next;
    next.Form_Load();
    ASSERT_EQ(next.LstPlayer->count(), 1);
    EXPECT_EQ(next.LstPlayer->item(0)->text(), "Alpha");
}

} // namespace
} // namespace ovs
