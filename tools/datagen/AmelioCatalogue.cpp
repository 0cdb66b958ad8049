// Save/amelio.ovss, the starting upgrade table of every new player, from data/amelio.txt (its
// header describes the blocks). The file is written by the game's own catalogue writer.
#include "Generator.h"

#include "research/Mod_Amelio.h"
#include "runtime/Cp1252.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <map>
#include <optional>

namespace {

const QString SourceName = QStringLiteral("amelio.txt");

// The codes the rest of the game asks about.
const QStringList ConsultedCodes = {QStringLiteral("AC0111"), QStringLiteral("AC0112"),
                                    QStringLiteral("AE011"), QStringLiteral("AJ012"),
                                    QStringLiteral("AG010")};
const QStringList Families = {QStringLiteral("AC"), QStringLiteral("AG"), QStringLiteral("AE"),
                              QStringLiteral("AJ")};
const std::map<QString, qint16> States = {{QStringLiteral("inactive"), ovs::AmelioState::Inactive},
                                          {QStringLiteral("researching"), ovs::AmelioState::Researching},
                                          {QStringLiteral("available"), ovs::AmelioState::Available},
                                          {QStringLiteral("completed"), ovs::AmelioState::Completed},
                                          {QStringLiteral("locked"), ovs::AmelioState::Locked}};
const QStringList Keys = {QStringLiteral("title"), QStringLiteral("minutes"), QStringLiteral("state"),
                          QStringLiteral("requires"), QStringLiteral("description")};

struct Block {
    int line = 0;
    QString code;
    std::map<QString, QString> fields; // node-based: a continued field stays where it is
};

class Problems {
public:
    void at(int line, const QString& what) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(SourceName), line, qPrintable(what));
        found_ = true;
    }
    bool found() const { return found_; }

private:
    bool found_ = false;
};

std::vector<Block> parse(const QString& text, Problems& problems) {
    std::vector<Block> blocks;
    QString* continued = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const int number = n + 1;
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continued = nullptr;
            continue;
        }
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
            blocks.push_back({number, line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString key = line.left(colon).trimmed();
        if (colon < 0 || blocks.empty() || !Keys.contains(key)) {
            problems.at(number,
                        QStringLiteral("expected [CODE] or one of: ") + Keys.join(QStringLiteral(", ")));
            continue;
        }
        auto [field, added] = blocks.back().fields.try_emplace(key, line.mid(colon + 1).trimmed());
        if (!added) problems.at(number, QStringLiteral("%1 given twice").arg(key));
        continued = &field->second;
    }
    return blocks;
}

bool fitsCp1252(const QString& text) {
    return ovs::Cp1252::decode(ovs::Cp1252::encode(text)) == text;
}

// One block as an entry; problems are reported at the block's line.
ovs::AmelioRecord toRecord(const Block& block, Problems& problems) {
    const auto field = [&block](const char* key) {
        const auto found = block.fields.find(QString::fromLatin1(key));
        return found == block.fields.end() ? QString() : found->second;
    };
    const auto check = [&](bool ok, const QString& what) {
        if (!ok) problems.at(block.line, block.code + QStringLiteral(": ") + what);
    };
    const QString title = field("title");
    const QString description = field("description");
    const QStringList prerequisites = field("requires").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool numeric = false;
    const int minutes = field("minutes").toInt(&numeric);
    const auto state = States.find(field("state"));

    check(block.code.size() >= 5 && block.code.size() <= 10 && !block.code.contains(QLatin1Char(' ')),
          QStringLiteral("a code has 5 to 10 characters and no space"));
    check(Families.contains(block.code.left(2)), QStringLiteral("unknown family: it would never be listed"));
    check(!title.isEmpty() && title.size() <= 255, QStringLiteral("a title has 1 to 255 characters"));
    check(!description.isEmpty() && description.size() <= 2000,
          QStringLiteral("a description has 1 to 2000 characters"));
    check(fitsCp1252(block.code + title + description + prerequisites.join(QString())),
          QStringLiteral("a character has no Windows-1252 code"));
    check(numeric && minutes >= 0 && minutes <= 546, QStringLiteral("minutes go from 0 to 546"));
    check(state != States.end(), QStringLiteral("unknown state"));
    check(prerequisites.size() <= ovs::AmelioRecord::PrerequisiteCount,
          QStringLiteral("at most 10 prerequisites"));

    ovs::AmelioRecord record;
    record.Code.set(block.code);
    record.Title.set(title);
    record.Description.set(description);
    for (qsizetype i = 0; i < prerequisites.size() && i < ovs::AmelioRecord::PrerequisiteCount; ++i)
        record.Prerequisites[static_cast<std::size_t>(i)].set(prerequisites[i]);
    record.State = state == States.end() ? qint16(ovs::AmelioState::Inactive) : state->second;
    record.Seconds = static_cast<qint16>(minutes * 60);
    return record;
}

bool generate(const datagen::Context& context) {
    QFile source(context.data.filePath(SourceName));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(source.fileName()));
        return false;
    }
    Problems problems;
    const std::vector<Block> blocks = parse(QString::fromUtf8(source.readAll()), problems);

    std::vector<ovs::AmelioRecord> records;
    QSet<QString> codes;
    for (const Block& block : blocks) {
        records.push_back(toRecord(block, problems));
        if (codes.contains(block.code)) problems.at(block.line, block.code + QStringLiteral(" given twice"));
        codes.insert(block.code);
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        for (const auto& slot : records[i].Prerequisites) {
            const QString required = slot.trimmed();
            if (!required.isEmpty() && (!codes.contains(required) || required == blocks[i].code))
                problems.at(blocks[i].line,
                            blocks[i].code + QStringLiteral(" requires an unknown code ") + required);
        }
    for (const QString& code : ConsultedCodes)
        if (!codes.contains(code)) problems.at(0, QStringLiteral("the game needs upgrade ") + code);
    if (problems.found() || records.empty()) return false;

    return ovs::WriteAmelioCatalogue(context.output(QStringLiteral("Save/amelio.ovss")), records);
}

const datagen::Registration registration("amelio", generate);

} // namespace
