/*
 * Covers reading and merging fixed-size records, counted from 1. Source opens only an existing
 * file. Lenient reads pad a short file with zeros, while Strict ones refuse. owner reads a
 * two-byte length and then that many name bytes, which must fit in the record and the file.
 * MergedRecords lays new records over the old bytes, growing but never shrinking the file.
 */
#include "runtime/RecordFile.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

using RecordFile::ReadMode;

TEST(RecordFile, AFileCutShortIsMissingBytesWhenStrictAndZerosWhenLenient) {
    test::GameFolder folder;
    // Records of 10 bytes; the file ends inside record 1, which holds the owner "Bob".
    folder.write("short", QByteArray("\x03\x00"
                                     "Bobxy",
                                     7));
    RecordFile::Source file;
    ASSERT_TRUE(file.open(folder.path("short")));
    // Record 1 is bytes 0–9: the file's 7 bytes, then three zeros.
    EXPECT_EQ(file.record(1, 10, ReadMode::Lenient), QByteArray("\x03\x00"
                                                                "Bobxy\0\0\0",
                                                                10));
    EXPECT_FALSE(file.record(1, 10, ReadMode::Strict));
    EXPECT_EQ(file.record(3, 10, ReadMode::Lenient), QByteArray(10, '\0'));
    EXPECT_EQ(file.owner(1, 10, ReadMode::Strict), QStringLiteral("Bob"));
    EXPECT_FALSE(file.owner(2, 10, ReadMode::Strict)) << "no record 2";
    EXPECT_EQ(file.owner(2, 10, ReadMode::Lenient), QString()) << "nobody's, read as zeros";

    // A name must be whole, whatever the mode.
    folder.write("cut", QByteArray("\x06\x00"
                                   "Bob",
                                   5));
    folder.write("long", QByteArray("\x09\x00", 2) + QByteArray(20, 'n'));
    for (const char* name : {"cut", "long"}) {
        RecordFile::Source damaged;
        ASSERT_TRUE(damaged.open(folder.path(name)));
        // "cut" claims 6 name bytes but has 3. "long" claims 9, and 2 + 9 is more than the 10-byte
        // record. Both are refused in either mode.
        EXPECT_FALSE(damaged.owner(1, 10, ReadMode::Lenient)) << name;
        EXPECT_FALSE(damaged.owner(1, 10, ReadMode::Strict)) << name;
    }

    EXPECT_FALSE(RecordFile::Source().open(folder.path("missing")));
    EXPECT_FALSE(folder.exists("missing")) << "reading creates nothing";
    // Blanks around a name are ignored, but letter case is not.
    EXPECT_TRUE(RecordFile::SameOwner(QStringLiteral("  Bob "), QStringLiteral("Bob")));
    EXPECT_FALSE(RecordFile::SameOwner(QStringLiteral("bob"), QStringLiteral("Bob")));
}

TEST(RecordFile, PutBytesGoOverTheOldFileWhichNeverGetsShorter) {
    test::GameFolder folder;
    const QString path = folder.path("records");
    folder.write("records", QByteArray(25, 'o'));
    // Record 2 is bytes 10–19: "AB" covers 10–11 and the old 12–24 stay. Zeros fill 25–29, and
    // record 4 takes 30–39, 40 bytes in all.
    EXPECT_EQ(RecordFile::MergedRecords(path, 10, {{2, "AB"}, {4, "CDEFGHIJKL"}}, 1024),
              QByteArray(10, 'o') + "AB" + QByteArray(13, 'o') + QByteArray(5, '\0') + "CDEFGHIJKL")
        << "the rest of record 2 kept, record 3 grown with zeros";
    EXPECT_FALSE(RecordFile::MergedRecords(path, 10, {{1, QByteArray(11, 'x')}}, 1024))
        << "longer than a record";
    // Record 0 is refused, as is data longer than the record size.
    EXPECT_FALSE(RecordFile::MergedRecords(path, 10, {{0, "x"}}, 1024)) << "records count from 1";
    // A file larger than any save is none: the new records replace it whole, instead of a save that
    // fails at every quit.
    EXPECT_EQ(RecordFile::MergedRecords(path, 10, {{2, "x"}}, 24),
              QByteArray(10, '\0') + "x" + QByteArray(9, '\0'));
}

} // namespace
} // namespace ovs
