/*
 * Checks how the research table is read from and written to its two files. The shared catalogue's
 * first record holds N, followed by N + 1 entries whose durations are in minutes. Each player's
 * save holds the owner's name in its first record and a 32-bit N in its second, followed by N + 1
 * entries whose durations are in seconds. Records are built byte by byte here and compared with
 * what the loads, the save and the catalogue writer produce, including damaged inputs and the
 * fallback from a bad save to the catalogue with an error message.
 */
#include "research/AmelioSupport.h"

namespace ovs::test {
namespace {

using S = AmelioState;
// Every record is this many bytes. An entry is a 10-byte code, 255 title, 2000 description, ten
// 10-byte prerequisites, 2 state, 2 duration and 6 reserved bytes, which makes 2375, and header
// records are padded to the same size.
constexpr int R = 2375;

// Pads with fill or cuts to width, so text longer than its field is truncated.
QByteArray padded(QByteArray text, int width, char fill = ' ') {
    text.resize(width, fill);
    return text;
}
// Writes the low byte first, as the files store 16-bit numbers: 300 gives 2C 01.
QByteArray le16(int value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
    return QByteArray(bytes, 2);
}

// One entry record laid out by hand: code, title, description, ten prerequisites, state, duration,
// reserved.
QByteArray handRecord(const QByteArray& code, const QByteArray& title, const QByteArray& description,
                      const std::vector<QByteArray>& prerequisites, int state, int duration,
                      const QByteArray& reserved = QByteArray(6, '\0')) {
    QByteArray bytes = padded(code, 10) + padded(title, 255) + padded(description, 2000);
    for (std::size_t slot = 0; slot < 10; ++slot)
        bytes += padded(slot < prerequisites.size() ? prerequisites[slot] : QByteArray(), 10);
    bytes += le16(state) + le16(duration) + reserved;
    return bytes;
}

// The catalogue's first record holds N in two bytes, then zeros to the record's end.
QByteArray catalogueHeader(int n) {
    return padded(le16(n), R, '\0');
}

// A catalogue of two entries: AG010 (3 minutes, available) and AC0111 (546 minutes, locked).
QByteArray twoEntryCatalogue(const QByteArray& header = catalogueHeader(1)) {
    return header + handRecord("AG010", "Bouclier", "Un bouclier.", {}, S::Available, 3) +
           handRecord("AC0111", "Salle", "Une salle.", {"", "AG010"}, S::Locked, 546);
}

// Builds a save's first two records: the name's length in two bytes then the name, and then N as
// two 16-bit halves, low then high. With a high half of 0 this reads as a 32-bit N.
QByteArray saveHeader(const QByteArray& name, int n) {
    return padded(le16(static_cast<int>(name.size())) + name, R, '\0') + padded(le16(n) + le16(0), R, '\0');
}

class AmelioFilesTest : public AmelioTest {
protected:
    const QString catalogue = QStringLiteral("Save/amelio.ovss");
    const QString alphaSave = QStringLiteral("Save/Alpha/amelio.ovssp");
};

TEST_F(AmelioFilesTest, SaveLaysOutOwnerCountAndEntriesByRecord) {
    AmelioRecord hangar = MakeAmelio("AJ012", S::Researching, 299, {"AG010"});
    hangar.Title.set(QStringLiteral("Hangar des Rerava Vodudi"));
    hangar.Description.set(QStringLiteral("Décrit en € "));
    hangar.Prerequisites[3].set(QStringLiteral("AJ0111"));
    hangar.Reserved = {1, 2, 3, 4, 5, 6};
    std::vector<AmelioRecord> records{hangar};
    for (int i = 1; i <= 40; ++i)
        records.push_back(MakeAmelio(QByteArray::number(i).prepend("AC").data(), S::Locked));
    AmelioTable.assign(records);

    ASSERT_TRUE(SaveAmelio(QStringLiteral("Alpha")));
    const QByteArray saved = folder.read(alphaSave);
    // 41 entries make N = 40 and a file of 43 records: the owner, the count, then the entries.
    ASSERT_EQ(saved.size(), 43 * R);
    EXPECT_EQ(saved.left(R), padded(QByteArray("\x05\x00"
                                               "Alpha",
                                               7),
                                    R, '\0'))
        << "record 1: the owner";
    EXPECT_EQ(saved.mid(R, 4), QByteArray("\x28\x00\x00\x00", 4)) << "record 2: N = 40 on 32 bits";
    // The description is stored one byte per character, with é as E9 and € as 80. Prerequisite
    // slot 0 holds AG010 and slot 3 holds AJ0111.
    EXPECT_EQ(saved.mid(2 * R, R),
              handRecord("AJ012", "Hangar des Rerava Vodudi",
                         "D\xE9"
                         "crit en \x80",
                         {"AG010", "", "", "AJ0111"}, S::Researching, 299, QByteArray("\1\2\3\4\5\6", 6)));
    EXPECT_EQ(saved.mid(42 * R, 10), QByteArray("AC40      "));

    AmelioTable.assign({});
    ASSERT_TRUE(LoadAmelioSave(QStringLiteral("Alpha")));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(AmelioTable.records() == records) << "every field comes back, seconds as stored";
}

TEST_F(AmelioFilesTest, SaveOverwritesInPlaceAndNeverShortensTheFile) {
    // An older, longer save filled with AB bytes shows which bytes a save rewrites. Only the
    // owner's length and name, the 4-byte N and the two entries change; everything else stays,
    // including records 5 to 50.
    const QByteArray old(50 * R, '\xAB');
    folder.write(alphaSave, old);
    AmelioTable.assign({MakeAmelio("AG010", S::Completed, 0), MakeAmelio("AC0111", S::Available, 60)});

    ASSERT_TRUE(SaveAmelio(QStringLiteral("Alpha")));
    const QByteArray saved = folder.read(alphaSave);
    ASSERT_EQ(saved.size(), old.size());
    EXPECT_EQ(saved.left(7), QByteArray("\x05\x00"
                                        "Alpha",
                                        7));
    EXPECT_EQ(saved.mid(7, R - 7), old.mid(7, R - 7)) << "the rest of record 1 is kept";
    EXPECT_EQ(saved.mid(R, 4), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(saved.mid(R + 4, R - 4), old.mid(R + 4, R - 4)) << "the rest of record 2 is kept";
    EXPECT_EQ(saved.mid(2 * R, 10), QByteArray("AG010     "));
    EXPECT_EQ(saved.mid(4 * R), old.mid(4 * R)) << "records past the table are kept";

    AmelioTable.assign({});
    ASSERT_TRUE(LoadAmelioSave(QStringLiteral("Alpha")));
    EXPECT_EQ(AmelioTable.size(), 2);
}

TEST_F(AmelioFilesTest, SaveFailsWithoutTouchingTheOldFile) {
    AmelioTable.assign({MakeAmelio("AG010", S::Completed, 0)});
    ASSERT_TRUE(SaveAmelio(QStringLiteral("Alpha"))) << "the player's folder is made";
    const QByteArray before = folder.read(alphaSave);

    AmelioTable.assign({});
    EXPECT_FALSE(SaveAmelio(QStringLiteral("Alpha"))) << "an empty table has no N to write";
    EXPECT_EQ(folder.read(alphaSave), before);

    AmelioTable.assign({MakeAmelio("AG010", S::Completed, 0)});
    // A file with the player's folder name stops the folder from being made, and that file stays
    // as it was.
    folder.write(QStringLiteral("Save/Bravo"), "a file where the folder should be");
    EXPECT_FALSE(SaveAmelio(QStringLiteral("Bravo")));
    EXPECT_EQ(folder.read(QStringLiteral("Save/Bravo")), QByteArray("a file where the folder should be"));

    folder.makeDir(QStringLiteral("Save/Charlie/amelio.ovssp"));
    EXPECT_FALSE(SaveAmelio(QStringLiteral("Charlie"))) << "the save's name is taken by a folder";
    EXPECT_TRUE(dialogs.messages.empty()) << "saves fail silently";
}

TEST_F(AmelioFilesTest, CatalogueLoadsMinutesAsSecondsAndTheGeneratorWritesTheSameBytes) {
    // The header's unused bytes are 55 here, not zeros, so only its first two bytes can count as
    // N. The rewrite below pads with zeros and must match twoEntryCatalogue's default header.
    folder.write(catalogue, twoEntryCatalogue(padded(le16(1), R, '\x55')));
    AmelioTable.assign({MakeAmelio("AJ012", S::Completed)});

    ASSERT_TRUE(LoadAmelioCatalogue());
    ASSERT_EQ(AmelioTable.size(), 2);
    EXPECT_EQ(AmelioTable[0].Code.text(), QStringLiteral("AG010     "));
    EXPECT_EQ(AmelioTable[0].Title.trimmed(), QStringLiteral("Bouclier"));
    EXPECT_EQ(AmelioTable[0].Description.trimmed(), QStringLiteral("Un bouclier."));
    EXPECT_EQ(AmelioTable[0].State, S::Available);
    // Durations load as minutes times 60: 3 gives 180 and 546 gives 32760. 547 would give 32820,
    // which the damaged cases below treat as a fault.
    EXPECT_EQ(AmelioTable[0].Seconds, 180);
    EXPECT_EQ(AmelioTable[1].Seconds, 32760) << "546 minutes is the longest that fits";
    EXPECT_EQ(AmelioTable[1].Prerequisites[1].trimmed(), QStringLiteral("AG010"));
    EXPECT_EQ(AmelioTable[1].State, S::Locked) << "no unlocking at load";
    EXPECT_EQ(FindAmelio(QStringLiteral("AJ012")), -1) << "the load replaces the whole table";

    const QString written = folder.path(QStringLiteral("written.ovss"));
    ASSERT_TRUE(WriteAmelioCatalogue(written, AmelioTable.records()));
    EXPECT_EQ(folder.read(QStringLiteral("written.ovss")), twoEntryCatalogue());

    std::vector<AmelioRecord> odd = AmelioTable.records();
    odd[1].Seconds = 61;
    EXPECT_FALSE(WriteAmelioCatalogue(written, odd)) << "the catalogue holds whole minutes";
    // An empty table has no N to write either.
    EXPECT_FALSE(WriteAmelioCatalogue(written, {}));
}

TEST_F(AmelioFilesTest, MissingOrEmptyCatalogueGivesOneBlankEntry) {
    for (const bool empty : {false, true}) {
        // A missing file and an empty one give the same result: the old table is replaced by one
        // blank entry whose code is ten spaces.
        if (empty) folder.write(catalogue, {});
        AmelioTable.assign({MakeAmelio("AJ012", S::Completed)});
        ASSERT_TRUE(LoadAmelioCatalogue());
        ASSERT_EQ(AmelioTable.size(), 1);
        EXPECT_TRUE(AmelioTable[0] == AmelioRecord{});
        EXPECT_EQ(AmelioTable[0].Code.text(), QStringLiteral("          "));
    }
}

// A damaged catalogue leaves the table with the N + 1 entries it announces, those read before the
// fault and blank ones after it; without a readable N the table stays as it was.
TEST_F(AmelioFilesTest, DamagedCatalogueFailsToLoad) {
    const QByteArray valid = twoEntryCatalogue();
    struct Case {
        const char* name;
        QByteArray bytes;
        int entries; // -1: the table is not touched
        int read;    // entries read before the fault
    };
    // A one-byte file or a header of -1 leaves the table alone. A header of 32767 announces 32768
    // entries, of which the file holds two. Cutting one byte leaves entry 1 of N = 1 incomplete.
    // 547 minutes fails on the only entry. Junk reads N as 0x7F7F, which is 32639 and so gives
    // 32640 entries, and its first entry, with every field 7F, is already at fault.
    const std::vector<Case> cases = {
        {"one byte", "\x01", -1, 0},
        {"negative N", twoEntryCatalogue(catalogueHeader(-1)), -1, 0},
        {"N beyond the file", twoEntryCatalogue(catalogueHeader(32767)), 32768, 2},
        {"truncated record", valid.left(valid.size() - 1), 2, 1},
        {"547 minutes", catalogueHeader(0) + handRecord("AG010", "", "", {}, S::Available, 547), 1, 0},
        {"-547 minutes", catalogueHeader(0) + handRecord("AG010", "", "", {}, S::Available, -547), 1, 0},
        {"junk", QByteArray(20000, '\x7F'), 0x7F7F + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(catalogue, c.bytes);
        AmelioTable.assign({MakeAmelio("AJ012", S::Completed), MakeAmelio("AE011", S::Completed),
                            MakeAmelio("AG010", S::Completed)});
        EXPECT_FALSE(LoadAmelioCatalogue());
        if (c.entries < 0) {
            EXPECT_EQ(AmelioTable.size(), 3);
            continue;
        }
        ASSERT_EQ(AmelioTable.size(), c.entries);
        if (c.read > 0) {
            EXPECT_EQ(AmelioTable[0].Code.trimmed(), QStringLiteral("AG010"));
        }
        EXPECT_TRUE(AmelioTable[c.read] == AmelioRecord{}) << "blank from the fault on";
        EXPECT_TRUE(AmelioTable[c.entries - 1] == AmelioRecord{});
    }

    // -546 minutes is accepted and loads as -32760 seconds, so the check bounds only the size of a
    // duration, not its sign.
    folder.write(catalogue, catalogueHeader(0) + handRecord("AG010", "", "", {}, S::Available, -546));
    EXPECT_TRUE(LoadAmelioCatalogue());
    EXPECT_EQ(AmelioTable[0].Seconds, -32760);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AmelioFilesTest, DamagedOrForeignSaveFallsBackToTheCatalogueWithTheMessage) {
    folder.write(catalogue, twoEntryCatalogue());
    const QByteArray entry = handRecord("AJ012", "", "", {}, S::Completed, 0);
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes; // nothing: no save at all
    };
    // Each case must fail the save check: no save, an empty save, another owner, a negative N, N =
    // 1 with only one entry, an entry six bytes short, a name length of 5000 that runs past its
    // 2375-byte record, or junk.
    const std::vector<Case> cases = {
        {"no save", std::nullopt},
        {"empty save", QByteArray()},
        {"another player's save", saveHeader("Bravo", 0) + entry},
        {"negative N", saveHeader("Alpha", -1) + entry},
        {"N beyond the file", saveHeader("Alpha", 1) + entry},
        {"truncated record", saveHeader("Alpha", 0) + entry.left(R - 6)},
        {"name longer than its record", padded(le16(5000) + "Alpha", 3 * R)},
        {"junk", QByteArray(3 * R, 'x')},
    };
    for (const Case& c : cases) {
        folder.makeDir(QStringLiteral("Save/Alpha"));
        QFile::remove(folder.path(alphaSave));
        // The save is rebuilt for each case. Save/Alpha is made first so the folder exists even in
        // the no-save case.
        if (c.bytes) folder.write(alphaSave, *c.bytes);
        dialogs.messages.clear();
        AmelioTable.assign({});

        EXPECT_TRUE(LoadAmelioSave(QStringLiteral("Alpha"))) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("Fichier de sauvegarde corompu, la sauvegarde va être éffacé !"));
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Erreur Load Amelio"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(AmelioTable.size(), 2) << c.name;
        EXPECT_EQ(AmelioTable[1].Seconds, 32760) << c.name << ": the catalogue's table";
        // The message announces erasing, yet the load leaves the file as it was, and the next save
        // is what replaces it.
        EXPECT_EQ(folder.exists(alphaSave), c.bytes.has_value()) << c.name;
        if (c.bytes) {
            EXPECT_EQ(folder.read(alphaSave), *c.bytes) << c.name << ": the save waits for the next save";
        }
    }

    // A player without a folder has nothing to fall back from: the launch stops, with no message.
    dialogs.messages.clear();
    EXPECT_FALSE(LoadAmelioSave(QStringLiteral("Nobody")));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(folder.exists(QStringLiteral("Save/Nobody")));

    // Only a catalogue that fails too stops the launch.
    folder.write(catalogue, "\x01");
    // A one-byte catalogue cannot be read, so the fallback has nothing to load and the call fails.
    EXPECT_FALSE(LoadAmelioSave(QStringLiteral("Alpha")));
}

TEST_F(AmelioFilesTest, OwnerNamesCompareWithoutSurroundingSpaces) {
    // The stored name has spaces on both sides, yet it still matches Alpha, so the entries load
    // with no message.
    folder.write(alphaSave, saveHeader("  Alpha ", 0) + handRecord("AJ012", "", "", {}, S::Completed, 0));
    ASSERT_TRUE(LoadAmelioSave(QStringLiteral("Alpha")));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(IsAmelioDone(QStringLiteral("AJ012")));
}

} // namespace
} // namespace ovs::test
