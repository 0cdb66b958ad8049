/*
 * Checks the binary saves of the city stock and the jumper fleet under Save/<player>/. Expected
 * files are built byte by byte with the little-endian helpers and compared in hex. City.ovssp is
 * one 138-byte record followed by a 138-byte owner record, and Jumper.ovssp holds eight 142-byte
 * records with the owner in the ninth. The tests cover round trips, foreign or damaged files
 * (defaults and one message per load), unreadable files (defaults, silently), bytes kept by
 * saving, and refused saves. GameFolder gives each test a fresh game folder, and RecordingDialogs
 * records message boxes instead of showing them.
 */
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"
#include "support/GameFolder.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace ovs;
using ovs::test::GameFolder;
using ovs::test::RecordingDialogs;

namespace {

// Both failed loads must show exactly this text.
const QString Corrupted =
    QStringLiteral("Fichier de sauvegarde corompu, le joueur se voie réinitialisé sa sauvegarde !");
const QString CityFile = QStringLiteral("Save/Alpha/City.ovssp");
const QString JumperFile = QStringLiteral("Save/Alpha/Jumper.ovssp");

// Little-endian 16-bit values, as the saves hold them.
QByteArray le16(std::initializer_list<int> values) {
    QByteArray bytes;
    // The low byte comes first, and masking keeps the two's-complement bits, so 300 becomes 2C 01
    // and -5 becomes FB FF.
    for (int v : values) {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>((v >> 8) & 0xFF));
    }
    return bytes;
}

// A 32-bit value is written as two 16-bit halves, low half first, so -2 gives FE FF FF FF.
QByteArray le32(qint32 v) {
    return le16({v & 0xFFFF, (v >> 16) & 0xFFFF});
}

QByteArray zeros(int n) {
    return QByteArray(n, '\0');
}

// Zero bytes fill the record up to length.
QByteArray padded(QByteArray bytes, int length) {
    return bytes + zeros(length - static_cast<int>(bytes.size()));
}

// An owner record is the name's byte count as 16 bits, then the name bytes, then zeros up to the
// record length. "Alpha" in 138 bytes is 05 00, five letters and 131 zeros.
QByteArray ownerRecord(const QByteArray& name, int length) {
    return padded(le16({static_cast<int>(name.size())}) + name, length);
}

// The default city, column after column as the record lays it out.
QByteArray defaultCityRecord() {
    // The record has six columns: three of 8 values for the goods slots (value, quantity, third
    // field) and three of 15 for the reserve slots. That makes 69 values, the 138-byte record.
    // Each column holds one field of every slot, so Goods[4]'s value sits at byte 8 and its
    // quantity at byte 24.
    return le16({4, 5, 6, 1, 0, 2, 3, 7}) + le16({100, 200, 0, 10, 0, 1000, 100, 10}) +
           le16({10, 5, 10, 50, 0, 30, 20, 55}) + le16({53, 1, 7, 55, 50, 4, 3, 6, 2, 56, 54, 52, 51, 0, 0}) +
           le16({1, 0, 0, 1, 1, 5, 20, 0, 10, 1, 1, 1, 1, 0, 0}) +
           le16({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
}

QByteArray defaultJumperRecord() {
    // The 142 bytes are three cargo columns of 8 values (48 bytes) and 48 zero bytes for the three
    // hold columns. They are followed by a 32-bit value, a 10-byte text, a 16-bit value of 100 and
    // three 10-byte texts of blanks.
    return le16({0, 3, 0, 0, 0, 0, 0, 0}) + le16({0, 4, 0, 0, 0, 0, 0, 0}) + le16({0, 2, 0, 0, 0, 0, 0, 0}) +
           zeros(48) + le32(0) + "CITY      " + le16({100}) + QByteArray(30, ' ');
}

QByteArray defaultJumperFile(const QByteArray& owner) {
    // Six default jumpers, two zero records for slots 7 and 8, then the owner in record 9.
    return defaultJumperRecord().repeated(6) + zeros(2 * 142) + ownerRecord(owner, 142);
}

void saveDefaultFleet(const QString& player) {
    for (int n = 1; n <= 6; ++n)
        ASSERT_TRUE(SaveJumper(DefaultJumper(), n, player));
}

// One layout check: the name for the trace, how to save, which file to read and the bytes
// expected.
struct LayoutCase {
    const char* what;
    std::function<bool()> save;
    QString file;
    QByteArray expected;
};

} // namespace

TEST(StockSaves, FilesFollowTheRecordLayouts) {
    CityStockRecord odd = DefaultCityStock();
    odd.Goods[4] = {9, -5, -300};      // an unknown good, negative values
    odd.Reserve[14] = {70000, 0, 100}; // cut to its low 16 bits (4464)
    JumperRecord custom = DefaultJumper();
    custom.Cargo[7] = {6, 12, -1};
    custom.Hold[0] = {2, 300, 7};
    custom.Value32 = -2;
    custom.Text1 = QStringLiteral("Orbalune des mers"); // cut after 10 characters
    custom.Text4 = QStringLiteral("Réacteur");          // one byte per character

    QByteArray oddCity = defaultCityRecord();
    // Goods[4] lands at bytes 8, 24 and 40 of its three columns. Reserve[14]'s first field lands
    // at byte 48 + 14 × 2 = 76; its other two fields equal the defaults and need no change.
    oddCity.replace(8, 2, le16({9}));
    oddCity.replace(24, 2, le16({-5}));
    oddCity.replace(40, 2, le16({-300}));
    oddCity.replace(76, 2, le16({4464}));
    // Cargo[7] is the last entry of each cargo column and Hold[0] the first of each hold column.
    // Text1 keeps 10 characters, "Orbalune d", and Text4 writes its é as the single byte E9, with
    // blanks filling the rest of its 10 bytes.
    const QByteArray customJumper = le16({0, 3, 0, 0, 0, 0, 0, 6}) + le16({0, 4, 0, 0, 0, 0, 0, 12}) +
                                    le16({0, 2, 0, 0, 0, 0, 0, -1}) + le16({2, 0, 0, 0, 0, 0, 0, 0}) +
                                    le16({300, 0, 0, 0, 0, 0, 0, 0}) + le16({7, 0, 0, 0, 0, 0, 0, 0}) +
                                    le32(-2) + "Orbalune d" + le16({100}) + QByteArray(20, ' ') +
                                    "R\xE9"
                                    "acteur  ";

    // Saving one jumper into a missing file writes zero records around it: two before slot 3, five
    // after it (slots 4 to 8), then the owner. The accented owner keeps "Zoé" in the folder name
    // but is stored as one byte per character in the owner record.
    const std::vector<LayoutCase> cases = {
        {"default city", [] { return SaveCityStock(DefaultCityStock(), QStringLiteral("Alpha")); }, CityFile,
         defaultCityRecord() + ownerRecord("Alpha", 138)},
        {"odd city", [&] { return SaveCityStock(odd, QStringLiteral("Alpha")); }, CityFile,
         oddCity + ownerRecord("Alpha", 138)},
        {"owner with an accent", [] { return SaveCityStock(DefaultCityStock(), QStringLiteral("Zoé")); },
         QStringLiteral("Save/Zoé/City.ovssp"), defaultCityRecord() + ownerRecord("Zo\xE9", 138)},
        {"default fleet",
         [] {
             // The lambda stops at the first failed save.
             for (int n = 1; n <= 6; ++n)
                 if (!SaveJumper(DefaultJumper(), n, QStringLiteral("Alpha"))) return false;
             return true;
         },
         JumperFile, defaultJumperFile("Alpha")},
        {"one jumper in slot 3", [&] { return SaveJumper(custom, 3, QStringLiteral("Alpha")); }, JumperFile,
         zeros(2 * 142) + customJumper + zeros(5 * 142) + ownerRecord("Alpha", 142)},
        {"the fleet in one save",
         [&] {
             // SaveJumperFleet writes all six jumpers in one call, and records 7 and 8 still come
             // out as zeros.
             JumperFleetTable fleet;
             for (int n = 1; n <= 6; ++n)
                 fleet(n) = n == 3 ? custom : DefaultJumper();
             return SaveJumperFleet(fleet, QStringLiteral("Alpha"));
         },
         JumperFile,
         defaultJumperRecord().repeated(2) + customJumper + defaultJumperRecord().repeated(3) +
             zeros(2 * 142) + ownerRecord("Alpha", 142)},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder;
        // A new GameFolder per case leaves no file from the previous one, and comparing hex with
        // spaces shows a mismatch byte by byte.
        ASSERT_TRUE(c.save());
        EXPECT_EQ(folder.read(c.file).toHex(' '), c.expected.toHex(' '));
    }
}

TEST(StockSaves, LoadingOwnSavesGivesTheSameRecordsWithoutMessage) {
    GameFolder folder;
    RecordingDialogs dialogs;
    CityStockRecord stock = DefaultCityStock();
    // Good 9 is unknown to the lists, yet the round trip must carry it.
    stock.Goods[4] = {9, 5, 0}; // carried even though no list shows it
    JumperRecord jumper = DefaultJumper();
    jumper.Cargo[0] = {6, 12, 0};
    jumper.Hold[7] = {1, -3, 4};
    jumper.Value32 = 123456;
    jumper.Text3 = JumperRecord::Text10(QStringLiteral("Thalassë"));

    ASSERT_TRUE(SaveCityStock(stock, QStringLiteral("Alpha")));
    // The whole fleet is saved first, then SaveJumper replaces jumper 4, and the loop below shows
    // the other five are still the defaults.
    saveDefaultFleet(QStringLiteral("Alpha"));
    ASSERT_TRUE(SaveJumper(jumper, 4, QStringLiteral("Alpha")));

    EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), stock);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(LoadJumper(n, QStringLiteral("Alpha")), n == 4 ? jumper : DefaultJumper());
    // Text1 keeps its full 10 bytes, trailing blanks included.
    EXPECT_EQ(LoadJumper(3, QStringLiteral("Alpha")).Text1, QStringLiteral("CITY      "));
    // The names are compared without the blanks at their ends.
    folder.write(CityFile, defaultCityRecord() + ownerRecord("  Alpha ", 138));
    // The owner "  Alpha " loads as Alpha because blanks at both ends are ignored, while letter
    // case still counts (see the next test).
    EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), DefaultCityStock());
    // None of these loads shows a message.
    EXPECT_TRUE(dialogs.messages.empty());
}

// Another owner, a missing file or a damaged one: the defaults, and the message once per load.
TEST(StockSaves, ForeignOrDamagedSavesGiveTheDefaultsWithTheMessage) {
    struct Case {
        const char* what;
        std::function<QByteArray()> cityFile; // null: no file at all
        std::function<QByteArray()> jumperFile;
    };
    // Makes 5000 bytes from the top byte of a fixed multiply-add sequence, the same bytes in every
    // run.
    const QByteArray junk = [] {
        QByteArray bytes;
        quint32 x = 12345;
        for (int i = 0; i < 5000; ++i)
            bytes.append(static_cast<char>((x = x * 1103515245 + 12345) >> 24));
        return bytes;
    }();
    // The city length 137 needs 2 + 137 = 139 bytes in a 138-byte record, and the jumper length
    // 141 needs 143 of 142. -1 and -32768 are negative 16-bit lengths, and "name cut short"
    // announces 5 bytes where the file ends sooner.
    const std::vector<Case> cases = {
        {"another owner", [] { return defaultCityRecord() + ownerRecord("Beta", 138); },
         [] { return defaultJumperFile("Beta"); }},
        {"same name in another case", [] { return defaultCityRecord() + ownerRecord("alpha", 138); },
         [] { return defaultJumperFile("alpha"); }},
        {"missing file", nullptr, nullptr},
        {"empty file", [] { return QByteArray(); }, [] { return QByteArray(); }},
        {"name length past the record", [] { return defaultCityRecord() + le16({137}) + "Alpha"; },
         [] { return defaultJumperRecord().repeated(8) + le16({141}) + "Alpha"; }},
        {"negative name length", [] { return defaultCityRecord() + le16({-1}) + "Alpha"; },
         [] { return defaultJumperRecord().repeated(8) + le16({-32768}) + "Alpha"; }},
        {"name cut short", [] { return defaultCityRecord() + le16({5}) + "Alp"; },
         [] { return defaultJumperRecord().repeated(8) + le16({5}) + "Al"; }},
        {"junk", [&] { return junk; }, [&] { return junk; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder;
        RecordingDialogs dialogs;
        // The player folder exists in every case, so "missing file" means only the files are
        // absent.
        folder.makeDir(QStringLiteral("Save/Alpha"));
        if (c.cityFile) folder.write(CityFile, c.cityFile());
        if (c.jumperFile) folder.write(JumperFile, c.jumperFile());

        EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), DefaultCityStock());
        EXPECT_EQ(LoadJumper(2, QStringLiteral("Alpha")), DefaultJumper());
        // There is one message per load, City first and then Jumpers, in call order.
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Erreur Load City"));
        EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Erreur Load Jumpers"));
        for (const auto& shown : dialogs.messages) {
            EXPECT_EQ(shown.text, Corrupted);
            EXPECT_EQ(shown.icon, MsgIcon::Error);
        }
        // Loading changes no save and makes none.
        EXPECT_EQ(folder.read(CityFile), c.cityFile ? c.cityFile() : QByteArray());
        EXPECT_EQ(folder.read(JumperFile), c.jumperFile ? c.jumperFile() : QByteArray());
        EXPECT_EQ(folder.exists(CityFile), c.cityFile != nullptr);
        EXPECT_EQ(folder.exists(JumperFile), c.jumperFile != nullptr);
    }
}

TEST(StockSaves, UnreadableSavesGiveTheDefaultsSilently) {
    GameFolder folder;
    RecordingDialogs dialogs;
    // No player folder: loading never makes one.
    EXPECT_EQ(LoadCityStock(QStringLiteral("Ghost")), DefaultCityStock());
    EXPECT_EQ(LoadJumper(1, QStringLiteral("Ghost")), DefaultJumper());
    EXPECT_FALSE(folder.exists(QStringLiteral("Save/Ghost")));
    // The save is a folder; a jumper number outside the hangar.
    folder.makeDir(CityFile);
    folder.makeDir(JumperFile);
    EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), DefaultCityStock());
    EXPECT_EQ(LoadJumper(1, QStringLiteral("Alpha")), DefaultJumper());
    EXPECT_EQ(LoadJumper(0, QStringLiteral("Alpha")), DefaultJumper());
    // Unreadable saves show no message, unlike damaged ones.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(StockSaves, SavingKeepsTheOtherRecordsAndNeverShortensTheFile) {
    GameFolder folder;
    JumperRecord second = DefaultJumper();
    second.Cargo[0] = {7, 2, 0};
    JumperRecord fifth = DefaultJumper();
    fifth.Value16 = -7;
    // Records 7 and 8 and whatever follows the owner belong to nobody here, and are kept.
    const QByteArray seventh(142, 'x');
    const QByteArray tail("after the owner");
    // Records 1 to 6 are zeros, record 7 is all 'x' and record 8 is zeros, followed by the owner
    // record 9 and a tail. The city file is 276 zero bytes, its two 138-byte records, plus the
    // same tail.
    folder.write(JumperFile, zeros(6 * 142) + seventh + zeros(142) + ownerRecord("Alpha", 142) + tail);
    folder.write(CityFile, zeros(276) + tail);

    ASSERT_TRUE(SaveJumper(second, 2, QStringLiteral("Alpha")));
    ASSERT_TRUE(SaveJumper(fifth, 5, QStringLiteral("Alpha")));
    ASSERT_TRUE(SaveCityStock(DefaultCityStock(), QStringLiteral("Alpha")));

    const QByteArray jumpers = folder.read(JumperFile);
    EXPECT_EQ(jumpers.mid(6 * 142, 142), seventh);
    EXPECT_TRUE(jumpers.endsWith(tail));
    // The size stays 9 × 142 plus the tail: saving writes over records in place and never cuts the
    // file.
    EXPECT_EQ(jumpers.size(), 9 * 142 + tail.size());
    EXPECT_EQ(LoadJumper(2, QStringLiteral("Alpha")), second);
    EXPECT_EQ(LoadJumper(5, QStringLiteral("Alpha")), fifth);
    // The city save rewrites both records, owner included, and keeps the tail.
    EXPECT_EQ(folder.read(CityFile), defaultCityRecord() + ownerRecord("Alpha", 138) + tail);
}

TEST(StockSaves, FailedSavesReturnFalseAndLeaveTheOldFile) {
    struct Case {
        const char* what;
        std::function<void(const GameFolder&)> arrange;
        QString player;
        int jumper;
    };
    // 141 characters need 2 + 141 = 143 bytes, more than the 142-byte jumper owner record and the
    // 138-byte city one.
    const QString longName(141, QLatin1Char('n'));
    const std::vector<Case> cases = {
        {"player folder is a file", [](const GameFolder& f) { f.write(QStringLiteral("Save/Alpha"), "old"); },
         QStringLiteral("Alpha"), 1},
        {"save is a folder",
         [](const GameFolder& f) {
             f.makeDir(CityFile);
             f.makeDir(JumperFile);
         },
         QStringLiteral("Alpha"), 1},
        {"name too long for its record", {}, longName, 1},
        {"no jumper 0", {}, QStringLiteral("Alpha"), 0},
        {"no jumper 7", {}, QStringLiteral("Alpha"), 7},
        {"record 9 is the owner's", {}, QStringLiteral("Alpha"), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder;
        RecordingDialogs dialogs;
        const QString city = QStringLiteral("Save/%1/City.ovssp").arg(c.player);
        const QString jumpers = QStringLiteral("Save/%1/Jumper.ovssp").arg(c.player);
        if (c.arrange) {
            c.arrange(folder);
        } else {
            folder.write(city, "old city");
            folder.write(jumpers, "old jumpers");
        }
        // Only the cases for jumper 1 also try the city save: the two arranged folders and the
        // long name.
        if (c.jumper == 1) {
            EXPECT_FALSE(SaveCityStock(DefaultCityStock(), c.player));
        }
        EXPECT_FALSE(SaveJumper(DefaultJumper(), c.jumper, c.player));
        // Arranged cases have no old files to compare.
        if (!c.arrange) {
            EXPECT_EQ(folder.read(jumpers), "old jumpers");
        }
        if (!c.arrange && c.jumper == 1) {
            EXPECT_EQ(folder.read(city), "old city");
        }
        EXPECT_TRUE(dialogs.messages.empty());
        // Counts the plain and hidden files in the player folder: the two old ones, or none when
        // that folder is a file or holds only folders. A temporary file left by a failed save
        // would add one.
        EXPECT_EQ(QDir(folder.path(QStringLiteral("Save/") + c.player))
                      .entryList(QDir::Files | QDir::Hidden)
                      .size(),
                  c.arrange ? 0 : 2)
            << "no temporary file is left behind";
    }
}

// A file far larger than any save is no save: it is reported as damaged, and the next save replaces
// it (it used to fail at every quit, so the message came back at every launch).
TEST(StockSaves, AFileTooLargeToBeASaveIsReplacedByTheNextSave) {
    GameFolder folder;
    RecordingDialogs dialogs;
    const QByteArray huge(17 * 1024 * 1024, 'x');
    folder.write(CityFile, huge);
    folder.write(JumperFile, huge);
    EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), DefaultCityStock());
    EXPECT_EQ(LoadJumper(1, QStringLiteral("Alpha")), DefaultJumper());
    // Both loads report damage, one message each.
    EXPECT_EQ(dialogs.messages.size(), 2u);

    JumperFleetTable fleet;
    for (int n = 1; n <= 6; ++n)
        fleet(n) = DefaultJumper();
    // The saves must replace the oversized files completely, leaving exactly the normal layouts.
    ASSERT_TRUE(SaveCityStock(DefaultCityStock(), QStringLiteral("Alpha")));
    ASSERT_TRUE(SaveJumperFleet(fleet, QStringLiteral("Alpha")));
    EXPECT_EQ(folder.read(CityFile), defaultCityRecord() + ownerRecord("Alpha", 138));
    EXPECT_EQ(folder.read(JumperFile), defaultJumperFile("Alpha"));
}

TEST(StockSaves, QuantitiesComeFromTheFirstSlotOfThatGood) {
    CityStock = DefaultCityStock();
    EXPECT_EQ(CityQuantity(GoodsType::Graina), 0); // the grain slot holds nothing
    EXPECT_EQ(CityQuantity(8), 0);                 // no such good
    EXPECT_EQ(CityQuantity(GoodsType::Nourriture), 1000);
    // In the defaults, slot 3 holds this same good with 10. The lookup stops at the first matching
    // slot, slot 0, and so gives 3.
    CityStock.Goods[0] = {1, 3, 0}; // a second zarudiz slot before the default one
    EXPECT_EQ(CityQuantity(GoodsType::Zarudiz), 3);

    for (int n = 1; n <= 6; ++n)
        JumperFleet(n) = DefaultJumper();
    // Slot 1 of the default cargo holds 4 P-90.
    EXPECT_EQ(JumperQuantity(GoodsType::ArmeP90, 1), 4);
    EXPECT_EQ(JumperQuantity(GoodsType::Eau, 1), 0);
    JumperFleet(6).Cargo[5] = {5, 9, 0};
    EXPECT_EQ(JumperQuantity(GoodsType::Eau, 6), 9);
    // Jumper numbers 0 and 7 give 0 instead of failing, while JumperFleet(7) itself throws
    // std::out_of_range.
    EXPECT_EQ(JumperQuantity(GoodsType::ArmeP90, 0), 0);
    EXPECT_EQ(JumperQuantity(GoodsType::ArmeP90, 7), 0);
    EXPECT_THROW(JumperFleet(7), std::out_of_range);
}

TEST(StockSaves, GoodsAreFoundByTheirValueOnly) {
    // Find returns the entry whose value equals the number for each of 1 to 7, and null for each
    // other number tried.
    for (int value = 1; value <= 7; ++value)
        ASSERT_EQ(GoodsType::Find(value)->value, value);
    for (int value : {-1, 0, 8, 53})
        EXPECT_EQ(GoodsType::Find(value), nullptr);
    const GoodsType::Info& water = *GoodsType::Find(GoodsType::Eau);
    EXPECT_EQ(water.cityName, QStringLiteral("Eau"));
    EXPECT_EQ(water.detailName, QStringLiteral("Stock d'eau"));
    // 0x00FF00 is green whichever way the red and blue bytes are ordered.
    EXPECT_EQ(water.colorBox, 0x00FF00u);
    EXPECT_EQ(GoodsType::Find(GoodsType::Zarudiz)->colorBox, 0xFF0000u); // &H00BBGGRR: blue
}
