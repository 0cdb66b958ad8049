#pragma once

// Mod_Amelio: the upgrade table ("Améliorations"), its two files, and the research rules. Other
// parts of the game ask it one question, IsAmelioDone(code); the research panel drives the rest.

#include "runtime/PlayerSaves.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ovs {

// Values of AmelioRecord::State. Any value that is not one of the four below counts as Inactive.
struct AmelioState {
    enum : qint16 { Inactive = 0, Researching = 1, Available = 2, Completed = 3, Locked = 4 };
};

// A text field of fixed width, kept as the Windows-1252 bytes the files hold, padded with spaces.
template <int Width> struct FixedText {
    std::array<char, Width> bytes;

    FixedText() { bytes.fill(' '); }
    // All Width characters, padding included.
    QString text() const;
    // Without the spaces around it (only spaces: other blanks are part of the text).
    QString trimmed() const;
    // Cut or padded with spaces to Width.
    void set(const QString& text);
    bool operator==(const FixedText&) const = default;
};

// One upgrade, in the order and widths of its 2375-byte file record.
struct AmelioRecord {
    static constexpr int RecordSize = 2375;
    static constexpr int PrerequisiteCount = 10;

    FixedText<10> Code;
    FixedText<255> Title;
    FixedText<2000> Description;
    std::array<FixedText<10>, PrerequisiteCount> Prerequisites;
    qint16 State = AmelioState::Inactive;
    // Research time still to run, in seconds (the catalogue file holds whole minutes).
    qint16 Seconds = 0;
    // Not interpreted: carried from load to save unchanged.
    std::array<char, 6> Reserved{};

    bool operator==(const AmelioRecord&) const = default;
};

// The table: entries 0 to N, with an index by trimmed code kept in step with it so that the many
// IsAmelioDone calls cost a hash look-up. Codes and order change only through this class.
class UpgradeTable {
public:
    int size() const { return static_cast<int>(records_.size()); }
    // Highest index, -1 for an empty table.
    int N() const { return size() - 1; }
    const AmelioRecord& operator[](int i) const { return records_[static_cast<std::size_t>(i)]; }
    const std::vector<AmelioRecord>& records() const { return records_; }

    void assign(std::vector<AmelioRecord> records);
    std::vector<AmelioRecord> take();
    void replace(int i, AmelioRecord record);
    void setState(int i, qint16 state) { records_[static_cast<std::size_t>(i)].State = state; }
    void setSeconds(int i, qint16 seconds) { records_[static_cast<std::size_t>(i)].Seconds = seconds; }

    // First index whose trimmed code equals the trimmed `code`, or -1.
    qint16 find(QStringView code) const;

private:
    struct CodeHash {
        using is_transparent = void;
        std::size_t operator()(QStringView code) const { return qHash(code); }
    };
    struct CodeEqual {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };

    void reindex();

    std::vector<AmelioRecord> records_;
    std::unordered_map<QString, qint16, CodeHash, CodeEqual> index_;
};

// The player's upgrade table, for the whole run of the game.
extern UpgradeTable AmelioTable;

// One item of the research list, as the panel's list shows it.
struct AmelioListItem {
    QString Tag;      // the code as stored, 10 characters
    QString Title;    // trimmed
    QString Quantity; // research time in whole minutes followed by "Mn"
    qint32 IconType = 0;
    quint32 BoxColour = 0; // &H00BBGGRR
    bool Enabled = true;
};
using AmelioList = std::vector<AmelioListItem>;

// Box colours of the list (&H00BBGGRR).
inline constexpr quint32 ResearchingColour = 0xFFFF80;
inline constexpr quint32 AvailableColour = 0x80FFFF;
inline constexpr quint32 CompletedColour = 0x80FF80;

// What one tick of the research clock has to show.
struct AmelioTickReport {
    // The selected entry's new remaining time, when it counted down on this tick.
    std::optional<qint16> selectedSeconds;
    // Codes (trimmed) completed on this tick, in the order they completed.
    QStringList completed;
    // The research list rebuilt after the completions, when there were any.
    std::optional<AmelioList> list;
};

// Files ---------------------------------------------------------------------------------------------

// Save\amelio.ovss, the starting table of every new player, and Save\<player>\amelio.ovssp.
QString AmelioCataloguePath();
QString AmelioSavePath(const QString& playerName);

// Fills the table from the catalogue, minutes becoming seconds. A missing or empty catalogue gives
// one blank Inactive entry. False on a damaged catalogue or a duration above 546 minutes; the table
// then holds the N + 1 entries its first record announces, blank from the fault on (a negative N
// leaves the table as it was).
bool LoadAmelioCatalogue();
// True when the catalogue is missing or empty: it then loads as one blank entry, with which nothing
// can ever be researched.
bool AmelioCatalogueMissing();
// Fills the table from the player's save. A save of another player, or a missing or damaged one,
// shows "Fichier de sauvegarde corompu, la sauvegarde va être éffacé !" and falls back to the
// catalogue, whose result is returned. False, with no message, when the player's folder is missing
// or the save exists but cannot be read.
bool LoadAmelioSave(const QString& playerName);
// The player's amelio.ovssp as the table would be saved, for the player's saves to write; nothing
// for an empty table or one too large for the file.
std::optional<PlayerSaves::File> AmelioSave();
// Writes the table into the player's save (making the folder), atomically, over the old file's
// content: bytes it does not write are kept and the file never gets shorter. False on failure, the
// old file then untouched.
bool SaveAmelio(const QString& playerName);
// The entries of a catalogue file as it holds them (durations in whole minutes), or nothing when
// it is missing, damaged or shorter than its first record says.
std::optional<std::vector<AmelioRecord>> ReadAmelioCatalogue(const QString& path);
// Writes a catalogue file holding `entries` (whose Seconds must be whole minutes). For the game's
// data generator: the game itself never writes its catalogue.
bool WriteAmelioCatalogue(const QString& path, const std::vector<AmelioRecord>& entries);

// Rules ---------------------------------------------------------------------------------------------

qint16 FindAmelio(const QString& code);
// True only when the entry with that code exists and is Completed.
bool IsAmelioDone(const QString& code);
// Launches an Available entry. Gives the rebuilt research list when it did, nothing otherwise.
std::optional<AmelioList> StartAmelio(const QString& code);
// One tick of the research clock: every entry researching when it starts counts down or completes,
// once; the list is rebuilt after the completions. `selectedCode` is the entry selected on the panel.
AmelioTickReport TickAmelio(const QString& selectedCode);
// Makes Available every Locked entry whose prerequisites are all met (one pass): a prerequisite is
// met when it names no entry or an entry with no research time left.
void UnlockAmelio();
// Sort key of an entry from its family and code; an entry of a foreign family gets 0 and its code
// becomes "0".
qint32 AmelioSortKey(AmelioRecord& record);
// Descending order of key.
void SortAmelio();
// Sorts the table and gives the items of the research list, in order.
AmelioList ListAmelio();
// "hh:mm:ss".
QString FormatAmelioClock(qint32 seconds);

} // namespace ovs
