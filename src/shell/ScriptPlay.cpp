/*
 * Turns a text script into a list of Actions, one per command line. Load refuses what is not a
 * regular file or is too large, reads at most MaxScriptBytes, decodes the bytes as UTF-8 and hands
 * the text to Parse. Parse skips blank and # lines, splits every other line into a command and its
 * rest, and lets parseLine fill an Action, stopping at the first error with its line number. Quote
 * shortens and escapes text for error messages, and Phases cuts the raw text into sections under
 * "## " headings.
 */
#include "shell/ScriptPlay.h"

#include "engine/KeyScanCodes.h"
#include "runtime/Files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace ovs::ScriptPlay {

namespace {

// The longest piece of a script that an error line quotes.
constexpr qsizetype QuotedLength = 60;

bool named(int code) {
    // A code counts as a key only where the table gives it a name other than empty or "none".
    const QString& name = BromEngine::KeyNames[code];
    return !name.isEmpty() && name != u"none";
}

// A key name as the keyboard table spells it ("Touche_F1"), without brackets, or a named key's scan
// code after # ("#44"): some names cannot be written in a chord ("Touche_NUMPAD+") and two keys
// share "Touche_Z".
int scanCodeOf(const QString& name) {
    if (name.startsWith(QLatin1Char('#'))) {
        const QStringView digits = QStringView(name).mid(1);
        // Only one to three ASCII digits are accepted: "#", "#+5", "# 4" and "#1234" all give -1,
        // as does a code at or above KeyCount or one without a name.
        if (digits.isEmpty() || digits.size() > 3 ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return -1;
        const int code = digits.toInt();
        return code < KeyCount && named(code) ? code : -1;
    }
    // The first of two keys of one name is the one it names.
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> byName;
        // The table is filled from the highest code down, so when codes 10 and 20 share a name, 10
        // is inserted last and wins.
        for (int code = KeyCount - 1; code >= 0; --code)
            if (named(code)) byName.insert(BromEngine::KeyNames[code], code);
        return byName;
    }();
    // Names match exactly, letter case included; an unknown name gives -1.
    return codes.value(name, -1);
}

bool toInt(const QString& word, int& value) {
    bool ok = false;
    value = word.toInt(&ok);
    return ok;
}

// The command word, then the rest of the line after one blank.
struct Line {
    QString command;
    QString rest;
    QStringList words; // of the rest
};

Line split(const QString& text) {
    Line line;
    // Only a plain space ends the command, so "wait\t5" is one unknown command, while the rest is
    // cut into words at any run of blanks.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    line.command = blank < 0 ? text : text.left(blank);
    line.rest = blank < 0 ? QString() : text.mid(blank + 1);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    line.words = line.rest.split(blanks, Qt::SkipEmptyParts);
    return line;
}

std::optional<QString> parseLine(const Line& line, Action& action) {
    const QStringList& words = line.words;
    const QString& command = line.command;
    if (command == u"wait") {
        bool ok = false;
        action.command = Command::Wait;
        // ok stays false unless there is exactly one word, so "wait" and "wait 1 2" fail just as
        // "wait -5" does.
        action.ms = words.size() == 1 ? words[0].toLongLong(&ok) : 0;
        if (!ok || action.ms < 0 || action.ms > MaxWaitMs)
            return QCoreApplication::translate("ovs::ScriptPlay",
                                               "wait attend un nombre de millisecondes, au plus %1 (3 jours)")
                .arg(MaxWaitMs);
    } else if (command == u"key") {
        action.command = Command::Key;
        if (words.size() != 1)
            return QCoreApplication::translate(
                "ovs::ScriptPlay",
                "key attend une touche (un nom ou # et son code), ou des touches jointes par +");
        // A chord such as "Touche_A+Touche_B" is looked up piece by piece; an empty piece, as in
        // "A++B", is an unknown key.
        for (const QString& name : words[0].split(QLatin1Char('+'))) {
            const int code = scanCodeOf(name);
            if (code < 0)
                return QCoreApplication::translate("ovs::ScriptPlay", "touche inconnue %1").arg(Quote(name));
            action.scanCodes << code;
        }
    } else if (command == u"type") {
        action.command = Command::Type;
        // The rest is kept as written, blanks included, and it may be empty.
        action.text = line.rest;
    } else if (command == u"click" || command == u"dblclick") {
        action.command = command == u"click" ? Command::Click : Command::DblClick;
        if (words.size() != 1 && words.size() != 3)
            return QCoreApplication::translate("ovs::ScriptPlay", "%1 attend un contrôle, et peut-être X Y")
                .arg(command);
        action.control = words[0];
        // With a single word, `at` is not set here.
        if (words.size() == 3) {
            int x = 0, y = 0;
            if (!toInt(words[1], x) || !toInt(words[2], y))
                return QCoreApplication::translate("ovs::ScriptPlay", "X et Y doivent être des nombres");
            action.at = QPoint(x, y);
        }
    } else if (command == u"drag") {
        action.command = Command::Drag;
        int c[4] = {};
        if (words.size() != 5)
            return QCoreApplication::translate("ovs::ScriptPlay", "drag attend un contrôle et X1 Y1 X2 Y2");
        for (int i = 0; i < 4; ++i)
            if (!toInt(words[i + 1], c[i]))
                return QCoreApplication::translate("ovs::ScriptPlay", "X1 Y1 X2 Y2 doivent être des nombres");
        action.control = words[0];
        action.from = QPoint(c[0], c[1]);
        action.to = QPoint(c[2], c[3]);
    } else if (command == u"select") {
        action.command = Command::Select;
        if (words.size() < 2)
            return QCoreApplication::translate("ovs::ScriptPlay",
                                               "select attend un contrôle et le texte d'une ligne");
        action.control = words[0];
        // The control's name is cut off by its length, so "select List  Joueur 1 " gives "Joueur
        // 1" with its inner blanks kept.
        action.text = line.rest.trimmed().mid(words[0].size()).trimmed();
    } else if (command == u"answer") {
        action.command = Command::Answer;
        if (line.rest.isEmpty())
            return QCoreApplication::translate("ovs::ScriptPlay", "answer attend OK, Cancel ou un texte");
        // The text is kept untrimmed, unlike the file named by shot and log.
        action.text = line.rest;
    } else if (command == u"shot" || command == u"log") {
        action.command = command == u"shot" ? Command::Shot : Command::Log;
        if (line.rest.trimmed().isEmpty())
            return QCoreApplication::translate("ovs::ScriptPlay", "%1 attend un fichier").arg(command);
        action.text = line.rest.trimmed();
    } else if (command == u"quit") {
        action.command = Command::Quit;
        if (!words.isEmpty())
            return QCoreApplication::translate("ovs::ScriptPlay", "quit ne prend rien de plus");
    } else {
        return QCoreApplication::translate("ovs::ScriptPlay", "commande inconnue %1").arg(Quote(command));
    }
    return std::nullopt;
}

} // namespace

QString Error::text() const {
    return line > 0 ? QCoreApplication::translate("ovs::ScriptPlay", "script, ligne %1 : %2")
                          .arg(line)
                          .arg(message)
                    : QCoreApplication::translate("ovs::ScriptPlay", "script : %1").arg(message);
}

QString Quote(const QString& text) {
    QString quoted = QStringLiteral("\"");
    qsizetype shown = 0;
    // The loop stops once the quote passes QuotedLength units, escapes included; a control
    // character shows as \xNN, so a tab shows as \x09.
    for (; shown < text.size() && quoted.size() <= QuotedLength; ++shown) {
        const QChar c = text[shown];
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    // Never half a character: a pair of surrogates stays whole or goes.
    if (shown < text.size() && shown > 0 && text[shown - 1].isHighSurrogate()) quoted.chop(1);
    if (shown < text.size()) quoted += QStringLiteral("...");
    return quoted + QLatin1Char('"');
}

std::optional<Error> Load(const QString& path, Script& script) {
    // Cleared first; Parse clears the script again, and on an error the script keeps the actions
    // of the lines before it.
    script.actions.clear();
    const QFileInfo file(path);
    // A missing file is not refused here; it is left to the read.
    if (file.exists() && !file.isFile())
        return Error{0, QCoreApplication::translate("ovs::ScriptPlay", "%1 n'est pas un fichier ordinaire")
                            .arg(Quote(path))};
    if (file.isFile() && file.size() > MaxScriptBytes)
        return Error{0, QCoreApplication::translate("ovs::ScriptPlay", "%1 dépasse %2 octets")
                            .arg(Quote(path), QString::number(MaxScriptBytes))};
    // Read with the same checks, in case the file changed since.
    const std::optional<QByteArray> bytes = ReadWholeFile(path, MaxScriptBytes);
    if (!bytes)
        return Error{
            0, QCoreApplication::translate("ovs::ScriptPlay", "impossible de lire %1").arg(Quote(path))};
    return Parse(QString::fromUtf8(*bytes), script);
}

std::optional<Error> Parse(const QString& text, Script& script) {
    script.actions.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString raw = lines[i];
        // A trailing \r is dropped so that CRLF files read alike; line numbers count from 1.
        if (raw.endsWith(QLatin1Char('\r'))) raw.chop(1);
        const QString trimmed = raw.trimmed();
        // A line whose first non-blank character is # is a comment, so "## " headings are skipped
        // here.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        // Leading blanks are layout; the text after `type` and `answer` keeps its own blanks.
        qsizetype start = 0;
        while (start < raw.size() && raw[start].isSpace())
            ++start;
        Action action;
        action.line = i + 1;
        if (const std::optional<QString> error = parseLine(split(raw.mid(start)), action))
            return Error{i + 1, *error};
        script.actions.push_back(action);
    }
    return std::nullopt;
}

QList<Phase> Phases(const QString& text) {
    QList<Phase> phases;
    // A heading must start the line with "## " exactly. Lines before the first heading are
    // dropped, and later ones are kept whole, comments and blank lines included.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QStringLiteral("## ")))
            phases.append({line.mid(3).trimmed(), {}});
        else if (!phases.isEmpty())
            phases.last().lines << line; // as written: a typed text keeps its blanks
    }
    return phases;
}

} // namespace ovs::ScriptPlay
