/*
 * Shared helpers for the research tests. MakeAmelio builds a record with a default title and 300
 * seconds; AmelioTest holds a game folder and recording dialogs and clears the shared AmelioTable
 * around each test.
 */
#pragma once

#include "research/Mod_Amelio.h"
#include "support/GameFolder.h"

#include <initializer_list>

namespace ovs::test {

inline AmelioRecord MakeAmelio(const char* code, qint16 state, qint16 seconds = 300,
                               std::initializer_list<const char*> prerequisites = {}) {
    AmelioRecord record;
    record.Code.set(QString::fromLatin1(code));
    // Tests compare against this default title.
    record.Title.set(QStringLiteral("Titre ") + QString::fromLatin1(code));
    record.State = state;
    record.Seconds = seconds;
    int slot = 0;
    // Prerequisites fill the slots from 0 in the order given; an empty string still takes a slot.
    for (const char* prerequisite : prerequisites)
        record.Prerequisites[static_cast<std::size_t>(slot++)].set(QString::fromLatin1(prerequisite));
    return record;
}

// A fresh game folder, dialogs that record, and an empty upgrade table.
class AmelioTest : public ::testing::Test {
protected:
    // The table is shared state, so it is emptied on both sides of every test.
    void SetUp() override { AmelioTable.assign({}); }
    void TearDown() override { AmelioTable.assign({}); }

    static QStringList listedCodes() {
        QStringList codes;
        for (const AmelioListItem& item : ListAmelio())
            codes << item.Tag.trimmed();
        return codes;
    }
    // The code must be present in the table.
    static qint16 stateOf(const char* code) {
        return AmelioTable[FindAmelio(QString::fromLatin1(code))].State;
    }

    GameFolder folder;
    RecordingDialogs dialogs;
};

} // namespace ovs::test
