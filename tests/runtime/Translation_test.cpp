// The game's English texts: complete, up to date with the French of the code, and a catalogue that
// cannot be read leaves the game in French.
#include "runtime/Translation.h"
#include "support/GameFolder.h"

#include "TranslationTools.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace ovs {
namespace {

const QString Catalogue = QStringLiteral(OVS_SOURCE_DIR "/data/en/ovs.ts");

struct Message {
    QString context, source, translation, type;
};

std::vector<Message> messages(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<Message> all;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            all.push_back({context, xml.readElementText(), {}, {}});
        } else if (xml.name() == u"translation" && !all.empty()) {
            all.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            all.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return all;
}

// The numbered places (%1, %2...) of a text, which its translation must have as well.
QStringList places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = place.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

std::string shown(const Message& m) {
    return (m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"")).toStdString();
}

// lupdate over the code, into a copy of the English texts: a French text added or changed in the code
// comes out unfinished, one that left the code comes out vanished.
TEST(TranslationTest, EveryFrenchTextOfTheCodeHasItsEnglishAndNoOtherIsLeft) {
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("ovs.ts"));
    ASSERT_TRUE(QFile::copy(Catalogue, copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(OVS_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(OVS_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(-1));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<Message> updated = messages(copy);
    ASSERT_GT(updated.size(), 100u) << "the code's texts were found";
    for (const Message& m : updated) {
        EXPECT_NE(m.type, QStringLiteral("unfinished"))
            << shown(m) << ": no English yet (a new or changed French text); write it in data/en/ovs.ts";
        EXPECT_TRUE(m.type != QStringLiteral("vanished") && m.type != QStringLiteral("obsolete"))
            << shown(m) << ": no longer in the code; take it out of data/en/ovs.ts";
    }
    // The file as kept: every English text written, with the French one's numbered places.
    for (const Message& m : messages(Catalogue)) {
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << shown(m);
        EXPECT_EQ(places(m.translation), places(m.source)) << shown(m);
    }
}

// The catalogue's bytes, as the build made them.
QByteArray builtCatalogue() {
    QFile file(QStringLiteral(OVS_GAME_DIR "/Lang/en/ovs.qm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TranslationTest, ACatalogueThatCannotBeReadLeavesTheTextsInFrenchNeverBlank) {
    const QByteArray built = builtCatalogue();
    ASSERT_FALSE(built.isEmpty()) << "the build makes Lang/en/ovs.qm";
    QByteArray garbled = built;
    for (qsizetype i = 16; i < garbled.size(); i += 7)
        garbled[i] = char(garbled[i] ^ 0x5a);
    const struct {
        const char* name;
        std::optional<QByteArray> bytes; // nothing: no file
        bool english;
    } cases[] = {
        {"whole", built, true},
        {"missing", std::nullopt, false},
        {"empty", QByteArray(), false},
        {"not a catalogue", QByteArray(4096, 'x'), false},
        {"cut to its header", built.left(20), false},
        {"cut in half", built.left(built.size() / 2), false},
        {"garbled", garbled, false},
    };
    const char* context = "ovs::frmDemo";
    for (const auto& c : cases) {
        test::GameFolder folder;
        if (c.bytes) folder.write(QStringLiteral("Lang/en/ovs.qm"), *c.bytes);
        const bool read = UseLanguage(Language::English);
        for (const char* french : {"Quitter", "Améliorations", "Energie Disponible : "}) {
            const QString text = QCoreApplication::translate(context, french);
            EXPECT_FALSE(text.trimmed().isEmpty()) << c.name << ": " << french;
            if (c.english) {
                EXPECT_NE(text, QString::fromUtf8(french)) << c.name;
            } else if (!read) {
                EXPECT_EQ(text, QString::fromUtf8(french)) << c.name;
            }
        }
        EXPECT_EQ(read, c.english) << c.name;
        EXPECT_EQ(GameLanguage(), Language::English) << c.name << ": the pictures and data stay English";
    }
}

} // namespace
} // namespace ovs
