// The pictures and videos that the build writes into the game folder, as the game will read them.
// A fault here would otherwise show only as a duller game: a control drawing its plain stand-in, a
// video that ends at once.
#include "energy/Energi.h"
#include "energy/JaugeOVS.h"
#include "energy/SystemControl.h"
#include "energy/ViewsGene.h"
#include "energy/ZarudizLayout.h"
#include "gate/GatePanelLayout.h"
#include "gate/OvsPlanet.h"
#include "gate/WorldNames.h"
#include "media/VideoLayout.h"
#include "research/AmelioWording.h"
#include "research/ResearchLayout.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "runtime/Twips.h"
#include "selfdestruct/SelfDestructLayout.h"
#include "shell/MainScreenLayout.h"
#include "shell/ReguleArtLayout.h"
#include "shell/RosterLayout.h"
#include "shell/SplashArtLayout.h"
#include "stock/JumperLayout.h"
#include "stock/TransfertButton.h"
#include "support/QtPrinters.h"
#include "support/RiffReader.h"
#include "widgets/Barre.h"
#include "widgets/Bouton.h"
#include "widgets/CityTurnButon.h"
#include "widgets/Interupteur.h"
#include "widgets/KitArt.h"
#include "widgets/LightUser.h"
#include "widgets/StokcSelect.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace ovs {
namespace {

using G = ScrollbarGeometry;

// Every picture a screen or control loads, at the size it draws it. A path with %1 is a numbered
// series, from `first` to `last`.
struct Picture {
    // A Windows-style path relative to the game folder, which GamePath resolves. Any %1 in it is
    // replaced by the series number.
    const char* path;
    QSize size;
    // first and last are inclusive. Both default to 0, so a single picture is read once with n = 0
    // and its path is left unchanged.
    int first = 0;
    int last = 0;
};

// The two Logos rows skip 11 and 12 on purpose. The TLC frames have an .ovs extension but are
// still read through ReadPicture.
const Picture Pictures[] = {
    {"Interface\\Widgets\\blue_out.png", {Bouton::FaceWidth, Bouton::FaceHeight}},
    {"Interface\\Widgets\\blue_in.png", {Bouton::FaceWidth, Bouton::FaceHeight}},
    {"Interface\\Widgets\\red_out.png", {Bouton::FaceWidth, Bouton::FaceHeight}},
    {"Interface\\Widgets\\red_in.png", {Bouton::FaceWidth, Bouton::FaceHeight}},
    {"Interface\\Widgets\\Barre.png", {Px(SweepStrip::StripLength), Px(SweepStrip::Thickness)}},
    {"Interface\\Widgets\\Interupteur.png", Interupteur::SheetSize},
    {"Interface\\Widgets\\LightUser.png", LightUser::SheetSize},
    {"Interface\\Widgets\\Haut.png", {Px(G::HautWidth), Px(G::HautHeight)}},
    {"Interface\\Widgets\\Bas.png", {Px(G::BasWidth), Px(G::BasHeight)}},
    {"Interface\\Widgets\\Curseur.png", {Px(G::CurseurWidth), Px(G::CurseurHeight)}},
    {"Interface\\Stock\\EnaYes.png", {StokcSelect::DefaultWidth, StokcSelect::TileHeight}},
    {"Interface\\Stock\\EnaNo.png", {StokcSelect::DefaultWidth, StokcSelect::TileHeight}},
    // 11 has no icon and 12 shows 2's.
    {"Interface\\Stock\\Logos%1.png", {StokcSelect::IconSize, StokcSelect::IconSize}, 0, 10},
    {"Interface\\Stock\\Logos%1.png", {StokcSelect::IconSize, StokcSelect::IconSize}, 13, 18},
    {"Interface\\Stock\\Transfert.png", TransfertButton::StripSize()},
    {"Interface\\Roster\\pMain.png", RosterLayout::Panel},
    {"Interface\\Roster\\Jouer.png", RosterLayout::Panel},
    {"Interface\\Roster\\Quitter.png", RosterLayout::Panel},
    {"Interface\\Video\\PicOn.png", VideoLayout::Frame},
    {"Interface\\Video\\PicOff.png", VideoLayout::Frame},
    {"Interface\\Video\\PicSur.png", VideoLayout::Frame},
    {"Interface\\Energie\\Cadre%1.png", JaugeOVS::FrameSize, 1, 2},
    {"Interface\\Energie\\Curseur.png", JaugeOVS::CursorSize},
    {"Interface\\Energie\\Img%1.png", {ViewsGene::Size, ViewsGene::Size}, 0, GeneratorIndicator::Frames - 1},
    {"Interface\\Energie\\Power.png", Energi::GlassSize},
    {"Interface\\Energie\\Systeme.png", SystemControl::PlateSize},
    {ZarudizLayout::Background, ZarudizLayout::Panel},
    {MainScreenLayout::ScenePicture, MainScreenLayout::Scene},
    {"Interface\\Panels\\PicGate.png", MainScreenLayout::Panels.size()},
    {ReguleArtLayout::Background, MainScreenLayout::Panels.size()},
    {SplashArtLayout::PicturePattern, SplashArtLayout::Picture, 0, SplashArtLayout::PictureCount - 1},
    {ResearchLayout::Background, ResearchLayout::Panel},
    {JumperLayout::Background, JumperLayout::Panel},
    {SelfDestructLayout::Background, SelfDestructLayout::Panel},
    {SelfDestructLayout::CountdownPicture, SelfDestructLayout::Countdown.size()},
    {SelfDestructLayout::CursorPicture, SelfDestructLayout::Cursor},
    {SelfDestructLayout::SquarePicture, SelfDestructLayout::Square},
    {"lostcity\\TLC (%1).ovs",
     {CityTurnButon::FrameWidth, CityTurnButon::FrameHeight},
     0,
     CityTurnButon::FrameCount - 1},
};

// The pictures with words in them, drawn again in English. The others, and the videos (their only
// words are the game's name), are the same in every language.
const Picture Worded[] = {
    {"Interface\\Roster\\pMain.png", RosterLayout::Panel},
    {"Interface\\Roster\\Jouer.png", RosterLayout::Panel},
    {"Interface\\Roster\\Quitter.png", RosterLayout::Panel},
    {"Interface\\Video\\PicOn.png", VideoLayout::Frame},
    {"Interface\\Video\\PicOff.png", VideoLayout::Frame},
    {"Interface\\Video\\PicSur.png", VideoLayout::Frame},
    {MainScreenLayout::ScenePicture, MainScreenLayout::Scene},
    {ZarudizLayout::Background, ZarudizLayout::Panel},
    {GatePanelArt::PanelBackground, MainScreenLayout::Panels.size()},
    {GatePanelArt::DialDeviceBackground, GatePanelLayout::DialDevice.size()},
    {GatePanelArt::DrawerBackground, GatePanelLayout::Drawer.size()},
    {GatePanelArt::DrawerHandle, GatePanelLayout::DrawerHandle.size()},
    {SplashArtLayout::PicturePattern, SplashArtLayout::Picture, 0, SplashArtLayout::PictureCount - 1},
    {ResearchLayout::Background, ResearchLayout::Panel},
    {JumperLayout::Background, JumperLayout::Panel},
    {SelfDestructLayout::Background, SelfDestructLayout::Panel},
    {SelfDestructLayout::CountdownPicture, SelfDestructLayout::Countdown.size()},
};

// The videos and the limit their screen waits for them (a video must end before it).
struct Video {
    const char* path;
    // videoFault accepts a video only if it lasts at least 2 s and less than this many
    // milliseconds.
    int limitMs;
};

const Video Videos[] = {
    {"Movies\\logo.avi", 13000},
    {"Movies\\auto.avi", 16000},
};

class GameDataTest : public ::testing::Test {
protected:
    // The tests skip when the generated folder is absent. Otherwise SetProgramFolder points
    // GamePath at that folder, and TearDown clears it again so that later tests do not see it.
    void SetUp() override {
        if (!QFile::exists(QStringLiteral(OVS_GAME_DIR "/Interface")))
            GTEST_SKIP() << "no generated game folder at " OVS_GAME_DIR;
        SetProgramFolder(QStringLiteral(OVS_GAME_DIR));
    }
    void TearDown() override { SetProgramFolder({}); }
};

TEST_F(GameDataTest, EveryPictureIsThereAtTheSizeItsControlDrawsIt) {
    for (const Picture& row : Pictures) {
        for (int n = row.first; n <= row.last; ++n) {
            QString path = QString::fromLatin1(row.path);
            if (path.contains(QLatin1String("%1"))) path = path.arg(n);
            const QImage image = ReadPicture(GamePath(path));
            // A missing or unreadable picture reads as a null QImage. The message then adds " is
            // missing", so the failure is not taken for a wrong size.
            EXPECT_EQ(image.size(), row.size) << path.toStdString() << (image.isNull() ? " is missing" : "");
        }
    }
}

TEST_F(GameDataTest, EveryPictureWithWordsHasAnEnglishOneOfItsSizeAndNoOtherHas) {
    QStringList worded;
    for (const Picture& row : Worded) {
        for (int n = row.first; n <= row.last; ++n) {
            QString path = QString::fromLatin1(row.path);
            if (path.contains(QLatin1String("%1"))) path = path.arg(n);
            // The test treats an English path equal to the French one as having no English
            // picture. Because this is an ASSERT, the first such row stops the whole test.
            const QString english = GamePath(path, Language::English);
            ASSERT_NE(english, GamePath(path, Language::French))
                << path.toStdString() << " has no English one";
            // cleanPath makes the recorded path comparable with the iterator's paths in the check
            // below.
            worded << QDir::cleanPath(english);
            const QImage picture = ReadPicture(english);
            EXPECT_EQ(picture.size(), row.size) << english.toStdString();
            // QImage equality compares pixels. An English picture identical to the French one
            // therefore counts as still showing the French words.
            EXPECT_NE(picture, ReadPicture(GamePath(path, Language::French)))
                << english.toStdString() << " shows the French words";
        }
    }
    // This is the reverse check: any file under Lang/en/Interface that no Worded row produced is
    // an English copy of a picture without words.
    QDirIterator files(QStringLiteral(OVS_GAME_DIR "/Lang/en/Interface"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = QDir::cleanPath(files.next());
        EXPECT_TRUE(worded.contains(file)) << file.toStdString() << " has no words of its own";
    }
}

// Every upgrade has its English texts, and the upgrade itself is the French one's.
TEST_F(GameDataTest, TheEnglishResearchTreeIsTheFrenchOneInOtherWords) {
    const auto french = ReadAmelioCatalogue(AmelioWording::Path(Language::French));
    const auto english = ReadAmelioCatalogue(AmelioWording::Path(Language::English));
    ASSERT_TRUE(french && english);
    ASSERT_EQ(english->size(), french->size());
    for (std::size_t i = 0; i < french->size(); ++i) {
        // fr is a copy, so overwriting its texts leaves the French catalogue untouched. Entries
        // are paired by index, which means both catalogues must keep the same order.
        AmelioRecord fr = (*french)[i];
        const AmelioRecord& en = (*english)[i];
        const std::string code = fr.Code.trimmed().toStdString();
        EXPECT_NE(en.Title, fr.Title) << code;
        EXPECT_NE(en.Description, fr.Description) << code;
        fr.Title = en.Title;
        fr.Description = en.Description;
        // After the swap of texts, any other field that differs makes the records unequal, so this
        // check catches an English entry whose costs or links diverge.
        EXPECT_EQ(en, fr) << code << ": only the texts differ";
    }
}

// The worlds the English game renames are worlds of the gate.
TEST_F(GameDataTest, TheEnglishWorldNamesNameWorldsOfTheGate) {
    const QString names = WorldNamesPath(Language::English);
    QFile file(names);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << names.toStdString();
    int named = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The code is the text before '='. A line without '=' is skipped below, because left(-1)
        // would give the whole line.
        const QString code = QString::fromLatin1(line.left(line.indexOf('=')));
        if (!line.contains('=')) continue;
        ++named;
        EXPECT_TRUE(QFile::exists(OvsPlanet::PlanetFile(code))) << code.toStdString();
        EXPECT_FALSE(IniGetString(QLatin1String(WorldNamesSection), code, {}, names).isEmpty())
            << code.toStdString();
    }
    // This guards against an empty or unreadable list passing trivially.
    EXPECT_GT(named, 0);
}

// What the video screen's player needs of a file: one RIFF AVI with its index, every frame a JPEG
// picture at the videos' size, a sound track as long as the pictures, and an end before the limit.
QString videoFault(const QByteArray& bytes, int limitMs) {
    // The function returns an empty string when the file meets every condition above, and
    // otherwise the first fault it finds. It stops at that first fault, so each file reports at
    // most one.
    QString error;
    const test::RiffChunk avi = test::ReadRiff(bytes, "AVI ", error);
    if (avi.id.isEmpty()) return error;
    const test::RiffChunk* header = avi.child("LIST", "hdrl");
    const test::RiffChunk* main = header ? header->child("avih") : nullptr;
    const test::RiffChunk* movi = avi.child("LIST", "movi");
    const test::RiffChunk* index = avi.child("idx1");
    // The main header must hold at least 56 bytes, because the code reads the microseconds per
    // frame at offset 0 and the total frames at offset 16.
    if (!main || main->data.size() < 56 || !movi || !index) return QStringLiteral("no avih, movi or idx1");

    double soundSeconds = -1;
    bool mjpeg = false;
    for (const test::RiffChunk& stream : header->children) {
        const test::RiffChunk* strh = stream.child("strh");
        const test::RiffChunk* strf = stream.child("strf");
        if (stream.form != "strl" || !strh || !strf || strh->data.size() < 8) continue;
        // The first 8 bytes of strh are the stream type and the handler, which must be "vids" and
        // "MJPG" here.
        if (strh->data.left(8) == "vidsMJPG") mjpeg = true;
        // The strf of a sound stream is taken as a wave format. A tag of 1 at offset 0 means PCM,
        // and offset 8 holds the average bytes per second. For example, 882000 bytes of "01wb"
        // chunks at 176400 bytes a second gives 5 s of sound.
        if (strh->data.left(4) == "auds" && strf->data.size() >= 16 && strf->u16(0) == 1 &&
            strf->u32(8) > 0) {
            qsizetype soundBytes = 0;
            for (const test::RiffChunk& chunk : movi->children)
                if (chunk.id == "01wb") soundBytes += chunk.data.size();
            soundSeconds = static_cast<double>(soundBytes) / strf->u32(8); // bytes a second
        }
    }
    if (!mjpeg) return QStringLiteral("no motion-JPEG video stream");
    if (soundSeconds < 0) return QStringLiteral("no PCM sound stream");

    const quint32 usPerFrame = main->u32(0);
    const quint32 frames = main->u32(16);
    quint32 pictures = 0;
    for (const test::RiffChunk& chunk : movi->children) {
        if (chunk.id != "00dc") continue;
        ++pictures;
        // Each "00dc" chunk must both start with the JPEG start marker FF D8 and end with the end
        // marker FF D9, and it must decode. A frame that decodes despite a trimmed end still
        // fails.
        const QImage picture = QImage::fromData(chunk.data, "JPEG");
        if (!chunk.data.startsWith("\xFF\xD8") || !chunk.data.endsWith("\xFF\xD9") || picture.isNull())
            return QStringLiteral("frame %1 is not a JPEG picture").arg(pictures);
        if (picture.size() != VideoLayout::Movie)
            return QStringLiteral("frame %1 is not at the videos' size").arg(pictures);
    }
    // Comparing the counted frames with the header total catches frames that were dropped while
    // the header was kept.
    if (pictures != frames)
        return QStringLiteral("%1 frames in the file, %2 in its header").arg(pictures).arg(frames);

    // The index: one entry of 16 bytes per chunk, its offset counted from the "movi" form.
    if (index->data.size() != static_cast<qsizetype>(movi->children.size()) * 16)
        return QStringLiteral("the index does not list every chunk");
    for (qsizetype i = 0; i < index->data.size() / 16; ++i) {
        const test::RiffChunk& chunk = movi->children[static_cast<size_t>(i)];
        // Each 16-byte entry holds the chunk id, flags, an offset and a size. The code takes
        // movi->at + 8 as the origin of the offset. Entry i must match the i-th chunk of movi in
        // order, in id, position and length.
        const qsizetype offset = index->u32(i * 16 + 8);
        if (index->data.mid(i * 16, 4) != chunk.id || movi->at + 8 + offset != chunk.at ||
            index->u32(i * 16 + 12) != static_cast<quint32>(chunk.data.size()))
            return QStringLiteral("index entry %1 does not point at its chunk").arg(i);
    }

    // The duration is frames times microseconds per frame. For example, 250 frames at 40000 µs
    // each give 10 s, which passes the 13000 ms limit but would fail a 10000 ms one.
    const double seconds = static_cast<double>(frames) * usPerFrame / 1e6;
    if (seconds < 2 || seconds * 1000 >= limitMs)
        return QStringLiteral("lasts %1 s, outside 2 s to the limit of %2 ms").arg(seconds).arg(limitMs);
    // The sound may differ from the pictures by at most half a second.
    if (std::abs(soundSeconds - seconds) > 0.5)
        return QStringLiteral("sound lasts %1 s, pictures %2 s").arg(soundSeconds).arg(seconds);
    return {};
}

TEST_F(GameDataTest, BothVideosParseWithEveryFrameAndTheirSound) {
    for (const Video& video : Videos) {
        QFile file(GamePath(QString::fromLatin1(video.path)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << video.path;
        EXPECT_EQ(videoFault(file.readAll(), video.limitMs), QString()) << video.path;
    }
}

// The reader above must see the faults it is there for.
TEST(VideoFaultTest, SeesATruncatedFileAndABrokenFrame) {
    // This test uses no fixture and opens the file straight from OVS_GAME_DIR, skipping when that
    // file is absent.
    QFile file(QStringLiteral(OVS_GAME_DIR "/Movies/logo.avi"));
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no generated game folder";
    const QByteArray good = file.readAll();
    // Cutting off the last 100 bytes must be reported, whatever structure it breaks.
    EXPECT_NE(videoFault(good.left(good.size() - 100), 13000), QString());
    QByteArray broken = good;
    const qsizetype frame = broken.indexOf("00dc");
    // indexOf finds the first "00dc" id. After the id come 4 bytes of size, so +8 is the first
    // data byte, the FF of the start marker.
    broken[frame + 8] = 'X'; // the first frame's JPEG start marker
    EXPECT_NE(videoFault(broken, 13000), QString());
    // A 1000 ms limit rejects any video, because videoFault also refuses anything shorter than 2
    // s.
    EXPECT_NE(videoFault(good, 1000), QString()); // longer than the limit
}

} // namespace
} // namespace ovs
