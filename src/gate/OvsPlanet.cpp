#include "gate/OvsPlanet.h"

#include "gate/Mod_Crypt.h"
#include "runtime/Cp1252.h"
#include "runtime/Files.h"
#include "runtime/GameFiles.h"
#include "runtime/IniText.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace ovs {

namespace {

const QString Section = QStringLiteral("PLANETE");
const QString Unknown = QStringLiteral("Inconnu");
const QString LockKey = QStringLiteral("VEROU");
const QString TypeKey = QStringLiteral("TYPE");
const QString DiplomacyKey = QStringLiteral("DIPLOMATIE");
const QString NameKey = QStringLiteral("NAME");
const QString CodeKey = QStringLiteral("CODE");
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// A planet record is a handful of short keys; a larger file is not one and is not read.
constexpr qint64 MaxPlanetBytes = 1024 * 1024;

// The files end with one CR LF after the enciphered text. Everything before it is enciphered text,
// line breaks included: a name with accented letters can encipher to a CR or LF byte.
QByteArray withoutFinalLineEnd(QByteArray bytes) {
    if (bytes.endsWith(LineEnd)) bytes.chop(LineEnd.size());
    return bytes;
}

// A code names a file of the Planet folder, never one elsewhere.
bool isFileCode(const QString& code) {
    return !code.isEmpty() && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\')) &&
           !code.contains(QChar(0));
}

// A record as the game writes it: the section line, then lines key=value of the record's own keys,
// each once, with no control character. Anything else is a damaged file: a cut or a changed byte must
// never turn a locked world into an open one (a lost VEROU line, a key renamed or made a comment, a
// lock cut at a NUL).
bool isWholeRecord(const QByteArray& plain) {
    static const QStringList keys{IniText::foldName(LockKey), IniText::foldName(TypeKey),
                                  IniText::foldName(DiplomacyKey), IniText::foldName(NameKey),
                                  IniText::foldName(CodeKey)};
    const QList<QByteArray> lines = plain.split('\n');
    QStringList seen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Every line but the last ends in CR LF.
        if (i + 1 < lines.size() && !line.endsWith('\r')) return false;
        if (i + 1 < lines.size()) line.chop(1);
        if (std::any_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7F; }))
            return false;
        if (i == 0) {
            const QByteArray section = line.trimmed();
            if (!section.startsWith('[') || !section.endsWith(']') ||
                IniText::foldName(section.mid(1, section.size() - 2)) != IniText::foldName(Section))
                return false;
            continue;
        }
        if (line.isEmpty()) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) return false;
        const QString key = IniText::foldName(line.left(equals).trimmed());
        if (!keys.contains(key) || seen.contains(key)) return false;
        seen << key;
    }
    return true;
}

QString workingCopyOf(const QString& code) {
    QString path = OvsPlanet::PlanetFile(code);
    path.chop(4);
    return path + QStringLiteral("tmp");
}

} // namespace

QString ChevrToSymbol(qint16 n) {
    if (n - 1 < 10) return QString::number(n - 1);
    const int code = n + 54;
    if (code > 255) return {}; // no such character: the code then names no planet
    const char byte = static_cast<char>(code);
    return Cp1252::decode(&byte, 1);
}

QString OvsPlanet::TranslateChevrToCode(const ChevronAddress& address) {
    int first = 26 - address[1];
    if (first < 1) first += 36;
    return QStringLiteral("P") + ChevrToSymbol(static_cast<qint16>(first)) + ChevrToSymbol(address[2]) +
           QStringLiteral("-") + ChevrToSymbol(address[3]) + ChevrToSymbol(address[4]) +
           ChevrToSymbol(address[5]);
}

QString OvsPlanet::PlanetFile(const QString& code) {
    return GamePath(QStringLiteral("Planet\\") + code + QStringLiteral(".ovsp"));
}

OvsPlanet::~OvsPlanet() {
    release();
}

bool OvsPlanet::CreatPlanet(const QString& CodeP) {
    release();
    if (!isFileCode(CodeP)) return false;
    // Code goes into the working copy, made when missing; whatever else it already holds stays.
    const QString tmp = workingCopyOf(CodeP);
    m_TmpFile = tmp;
    setCode(CodeP);
    if (InsideProgramFolder(tmp) && QFileInfo(tmp).isFile()) return true;
    m_TmpFile.clear(); // the working copy cannot be made (no Planet folder): nothing to write back
    return false;
}

bool OvsPlanet::ChargePlanet(const QString& CodePlanet) {
    release();
    if (!isFileCode(CodePlanet)) return false;
    const auto enciphered = ReadWholeFile(PlanetFile(CodePlanet), MaxPlanetBytes);
    // A file cut short has lost its final CR LF; such a world is unknown, and nothing is written for it.
    if (!enciphered || !enciphered->endsWith(LineEnd)) return false;
    const QByteArray plain = Decrypt(withoutFinalLineEnd(*enciphered), Mod_Crypt::PlanetKey(CodePlanet));
    if (!isWholeRecord(plain)) return false;
    const QString tmp = workingCopyOf(CodePlanet);
    if (!WriteGameFile(tmp, plain + LineEnd)) return false;
    m_TmpFile = tmp;
    if (Code() == CodePlanet) return true;
    // Another planet's file or a damaged one: nothing of it is kept, nothing is written back.
    RemoveGameFile(tmp);
    m_TmpFile.clear();
    return false;
}

void OvsPlanet::release() {
    if (m_TmpFile.isEmpty()) return;
    const QString code = Code();
    const QString tmp = std::exchange(m_TmpFile, QString());
    // On any failure the working copy stays, so that nothing of the record is lost.
    const auto plain = ReadWholeFile(tmp, MaxPlanetBytes);
    if (!plain || !isFileCode(code)) return;
    const QByteArray bytes = Crypt(withoutFinalLineEnd(*plain), Mod_Crypt::PlanetKey(code)) + LineEnd;
    const QString target = PlanetFile(code);
    if (ReadWholeFile(target, MaxPlanetBytes) != bytes && !WriteGameFile(target, bytes)) return;
    RemoveGameFile(tmp);
}

QString OvsPlanet::text(const QString& key, const QString& absent) const {
    if (m_TmpFile.isEmpty()) return absent;
    return IniGetString(Section, key, absent, m_TmpFile);
}

void OvsPlanet::setText(const QString& key, const QString& value) {
    if (!m_TmpFile.isEmpty()) IniSetString(Section, key, value, m_TmpFile);
}

int OvsPlanet::number(const QString& key) const {
    if (m_TmpFile.isEmpty()) return 0;
    return IniGetInt(Section, key, 0, m_TmpFile);
}

void OvsPlanet::setNumber(const QString& key, int value) {
    setText(key, QString::number(value));
}

QString OvsPlanet::Verouillage() const {
    return text(LockKey, {});
}
void OvsPlanet::setVerouillage(const QString& value) {
    setText(LockKey, value);
}
int OvsPlanet::OBSitu() const {
    return number(TypeKey);
}
void OvsPlanet::setOBSitu(int value) {
    setNumber(TypeKey, value);
}
int OvsPlanet::TypeP() const {
    return number(TypeKey);
}
void OvsPlanet::setTypeP(int value) {
    setNumber(TypeKey, value);
}
int OvsPlanet::Diplomatie() const {
    return number(DiplomacyKey);
}
void OvsPlanet::setDiplomatie(int value) {
    setNumber(DiplomacyKey, value);
}
QString OvsPlanet::NameOfPlanete() const {
    return text(NameKey, Unknown);
}
void OvsPlanet::setNameOfPlanete(const QString& value) {
    setText(NameKey, value);
}
QString OvsPlanet::Code() const {
    return text(CodeKey, Unknown);
}
void OvsPlanet::setCode(const QString& value) {
    setText(CodeKey, value);
}

} // namespace ovs
