// Save/amelio.ovss, the starting upgrade table of every new player, from data/amelio.txt (its
// header describes the blocks), and its English texts, Lang/en/amelio.ovss, from data/en/amelio.txt.
// The files are written by the game's own catalogue writer.
#include "Generator.h"

#include "research/AmelioWording.h"
#include "research/Mod_Amelio.h"
#include "runtime/Cp1252.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

namespace {

// Both names are resolved by readSource under the context's data directory, and each also prefixes
// the problems reported for its file.
const QString SourceName = QStringLiteral("amelio.txt");
const QString EnglishSourceName = QStringLiteral("en/amelio.txt");

// The codes the rest of the game asks about.
const QStringList ConsultedCodes = {QStringLiteral("AC0111"), QStringLiteral("AC0112"),
                                    QStringLiteral("AE011"), QStringLiteral("AJ012"),
                                    QStringLiteral("AG010")};
const QStringList Families = {QStringLiteral("AC"), QStringLiteral("AG"), QStringLiteral("AE"),
                              QStringLiteral("AJ")};
// Maps each word a state field may hold to the stored value; a missing or other word is reported
// by toRecord.
const std::map<QString, qint16> States = {{QStringLiteral("inactive"), ovs::AmelioState::Inactive},
                                          {QStringLiteral("researching"), ovs::AmelioState::Researching},
                                          {QStringLiteral("available"), ovs::AmelioState::Available},
                                          {QStringLiteral("completed"), ovs::AmelioState::Completed},
                                          {QStringLiteral("locked"), ovs::AmelioState::Locked}};
const QStringList Keys = {QStringLiteral("title"), QStringLiteral("minutes"), QStringLiteral("state"),
                          QStringLiteral("requires"), QStringLiteral("description")};
// Another language gives only the texts.
const QStringList TextKeys = {QStringLiteral("title"), QStringLiteral("description")};

// One block as parse reads it: its header's line for messages, the code between the brackets, and
// each key's value with continuation lines joined.
struct Block {
    int line = 0;
    QString code;
    std::map<QString, QString> fields; // node-based: a continued field stays where it is
};

// Prints each problem to stderr at once as source:line: text and only remembers that one was seen,
// so every problem of a file is listed before the caller gives up.
class Problems {
public:
    explicit Problems(QString source) : source_(std::move(source)) {}
    void at(int line, const QString& what) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(source_), line, qPrintable(what));
        found_ = true;
    }
    bool found() const { return found_; }

private:
    QString source_;
    bool found_ = false;
};

// Reads [CODE] headers, key: value lines and indented continuation lines into blocks in file
// order, going on after a problem; callers check problems.found() before using the result.
std::vector<Block> parse(const QString& text, const QStringList& keys, Problems& problems) {
    std::vector<Block> blocks;
    QString* continued = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const int number = n + 1;
        QString line = lines[n];
        // Drops the carriage return of Windows line ends, so CRLF files parse like LF ones.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // A blank line or one starting with # in the first column ends the field being continued;
        // a # after indentation is continuation text instead.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continued = nullptr;
            continue;
        }
        // The blank-line test above guarantees the line is not empty here. A continuation joins
        // the value with one space: "title: Deep" then "   drilling" gives "Deep drilling".
        if (line.front().isSpace()) {
            if (continued)
                *continued += QLatin1Char(' ') + line.trimmed();
            else
                problems.at(number, QStringLiteral("an indented line continues nothing"));
            continue;
        }
        continued = nullptr;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) problems.at(number, QStringLiteral("a code ends with ]"));
            // The brackets are cut off and the code trimmed; the key lines that follow belong to
            // this newest block.
            blocks.push_back({number, line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString key = line.left(colon).trimmed();
        // Without a colon, left(-1) gives the whole line as key, which is reported here, as is a
        // key line before any header or a key not in `keys`.
        if (colon < 0 || blocks.empty() || !keys.contains(key)) {
            problems.at(number,
                        QStringLiteral("expected [CODE] or one of: ") + keys.join(QStringLiteral(", ")));
            continue;
        }
        // try_emplace keeps the first value when a key repeats; the next indented lines continue
        // the entry it returns.
        auto [field, added] = blocks.back().fields.try_emplace(key, line.mid(colon + 1).trimmed());
        if (!added) problems.at(number, QStringLiteral("%1 given twice").arg(key));
        continued = &field->second;
    }
    return blocks;
}

bool fitsCp1252(const QString& text) {
    // A text passes only if encoding it to Windows-1252 and decoding it again gives it back
    // unchanged.
    return ovs::Cp1252::decode(ovs::Cp1252::encode(text)) == text;
}

// An absent key gives an empty string, so a missing field fails the same checks as an empty one.
QString field(const Block& block, const char* key) {
    const auto found = block.fields.find(QString::fromLatin1(key));
    return found == block.fields.end() ? QString() : found->second;
}

// Unless `ok`, reports `what` at the block's line.
void check(bool ok, const Block& block, const QString& what, Problems& problems) {
    if (!ok) problems.at(block.line, block.code + QStringLiteral(": ") + what);
}

// Sets the block's title and description into `record`, after checking them.
void putTexts(const Block& block, ovs::AmelioRecord& record, Problems& problems) {
    const QString title = field(block, "title");
    const QString description = field(block, "description");
    // Lengths count QString characters; the texts are stored even when a check fails, as the
    // caller discards every record once a problem was found.
    check(!title.isEmpty() && title.size() <= 255, block, QStringLiteral("a title has 1 to 255 characters"),
          problems);
    check(!description.isEmpty() && description.size() <= 2000, block,
          QStringLiteral("a description has 1 to 2000 characters"), problems);
    check(fitsCp1252(title + description), block, QStringLiteral("a character has no Windows-1252 code"),
          problems);
    record.Title.set(title);
    record.Description.set(description);
}

// One block as an entry; problems are reported at the block's line.
ovs::AmelioRecord toRecord(const Block& block, Problems& problems) {
    // Spaces separate the required codes and empty parts are dropped, so "AC0111  AE011" gives two
    // codes.
    const QStringList prerequisites = field(block, "requires").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool numeric = false;
    // A missing or non-numeric minutes field leaves `numeric` false, which the check below
    // reports.
    const int minutes = field(block, "minutes").toInt(&numeric);
    const auto state = States.find(field(block, "state"));

    check(block.code.size() >= 5 && block.code.size() <= 10 && !block.code.contains(QLatin1Char(' ')), block,
          QStringLiteral("a code has 5 to 10 characters and no space"), problems);
    check(Families.contains(block.code.left(2)), block,
          QStringLiteral("unknown family: it would never be listed"), problems);
    check(fitsCp1252(block.code + prerequisites.join(QString())), block,
          QStringLiteral("a character has no Windows-1252 code"), problems);
    // Seconds are stored as qint16: 546 minutes make 32760 seconds, under its 32767 limit, while
    // 547 would make 32820.
    check(numeric && minutes >= 0 && minutes <= 546, block, QStringLiteral("minutes go from 0 to 546"),
          problems);
    check(state != States.end(), block, QStringLiteral("unknown state"), problems);
    check(prerequisites.size() <= ovs::AmelioRecord::PrerequisiteCount, block,
          QStringLiteral("at most 10 prerequisites"), problems);

    ovs::AmelioRecord record;
    record.Code.set(block.code);
    putTexts(block, record, problems);
    for (qsizetype i = 0; i < prerequisites.size() && i < ovs::AmelioRecord::PrerequisiteCount; ++i)
        record.Prerequisites[static_cast<std::size_t>(i)].set(prerequisites[i]);
    // An unknown state falls back to Inactive only to fill the record; the problem is reported, so
    // generate writes nothing.
    record.State = state == States.end() ? qint16(ovs::AmelioState::Inactive) : state->second;
    record.Seconds = static_cast<qint16>(minutes * 60);
    return record;
}

std::optional<QString> readSource(const datagen::Context& context, const QString& name) {
    QFile source(context.data.filePath(name));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(source.fileName()));
        return std::nullopt;
    }
    return QString::fromUtf8(source.readAll());
}

// The catalogue with the English texts: every upgrade of the French one has its block, and no other.
std::optional<std::vector<ovs::AmelioRecord>> inEnglish(const datagen::Context& context,
                                                        std::vector<ovs::AmelioRecord> records) {
    const std::optional<QString> text = readSource(context, EnglishSourceName);
    if (!text) return std::nullopt;
    Problems problems(EnglishSourceName);
    QSet<QString> given;
    // Parsing with TextKeys makes minutes, state or requires in the English file a reported
    // problem.
    for (const Block& block : parse(*text, TextKeys, problems)) {
        // Stored codes are compared with the block's code after trimming.
        const auto record =
            std::find_if(records.begin(), records.end(),
                         [&block](const ovs::AmelioRecord& r) { return r.Code.trimmed() == block.code; });
        if (record == records.end())
            problems.at(block.line, block.code + QStringLiteral(" is not an upgrade of ") + SourceName);
        else if (given.contains(block.code))
            problems.at(block.line, block.code + QStringLiteral(" given twice"));
        else
            putTexts(block, *record, problems);
        given.insert(block.code);
    }
    // These problems are reported at 0, having no source line, for each upgrade that no English
    // block covered.
    for (const ovs::AmelioRecord& record : records)
        if (!given.contains(record.Code.trimmed()))
            problems.at(0, record.Code.trimmed() + QStringLiteral(" has no English texts: add a block [") +
                               record.Code.trimmed() + QStringLiteral("] with its title and description"));
    if (problems.found()) return std::nullopt;
    return records;
}

// Reads and checks the main source, then the English texts, and writes the two catalogues only if
// no problem was found in either.
bool generate(const datagen::Context& context) {
    const std::optional<QString> text = readSource(context, SourceName);
    if (!text) return false;
    Problems problems(SourceName);
    const std::vector<Block> blocks = parse(*text, Keys, problems);

    std::vector<ovs::AmelioRecord> records;
    QSet<QString> codes;
    // Every block gives a record even when it has problems or repeats a code; a repeat is reported
    // but both records stay, which keeps records[i] paired with blocks[i].
    for (const Block& block : blocks) {
        records.push_back(toRecord(block, problems));
        if (codes.contains(block.code)) problems.at(block.line, block.code + QStringLiteral(" given twice"));
        codes.insert(block.code);
    }
    // This runs once every code is known, so a prerequisite may name a later block; a code
    // requiring itself is reported as unknown too.
    for (std::size_t i = 0; i < records.size(); ++i)
        for (const auto& slot : records[i].Prerequisites) {
            const QString required = slot.trimmed();
            if (!required.isEmpty() && (!codes.contains(required) || required == blocks[i].code))
                problems.at(blocks[i].line,
                            blocks[i].code + QStringLiteral(" requires an unknown code ") + required);
        }
    // Each of ConsultedCodes must be defined, or the run fails with a problem at 0.
    for (const QString& code : ConsultedCodes)
        if (!codes.contains(code)) problems.at(0, QStringLiteral("the game needs upgrade ") + code);
    // A source with no blocks fails here without any message.
    if (problems.found() || records.empty()) return false;

    // The English catalogue starts from a copy of the checked records, so it shares their codes,
    // prerequisites, states and seconds and only its texts differ.
    const std::optional<std::vector<ovs::AmelioRecord>> english = inEnglish(context, records);
    // The && chain stops at the first failure: without English texts no file is written, and a
    // failed first write skips the second.
    return english &&
           ovs::WriteAmelioCatalogue(context.output(QStringLiteral("Save/amelio.ovss")), records) &&
           ovs::WriteAmelioCatalogue(
               context.in(ovs::Language::English).output(QLatin1String(ovs::AmelioWording::LanguageFile)),
               *english);
}

const datagen::Registration registration("amelio", generate);

} // namespace
