#include "Generator.h"

#include "gate/OvsPlanet.h"
#include "gate/WorldNames.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"

#include <QFile>
#include <QSet>
#include <cstdio>
#include <optional>

namespace {

struct Planet {
    ovs::ChevronAddress address{};
    QString name;
    int type = 0;
    int diplomacy = 0;
    QString lock;
};

const char* const Source = "planets.txt";
const char* const EnglishSource = "en/planets.txt";

void complain(const char* source, int lineNumber, const char* what) {
    std::fprintf(stderr, "%s:%d: %s\n", source, lineNumber, what);
}

// The address of the first field, or nothing after saying what is wrong with it.
std::optional<ovs::ChevronAddress> parseAddress(const QString& field, const char* source, int lineNumber) {
    ovs::ChevronAddress address{};
    const QStringList glyphs = field.simplified().split(QLatin1Char(' '));
    QSet<int> seen;
    bool ok = glyphs.size() == 7;
    for (int i = 0; ok && i < 7; ++i) {
        const int glyph = glyphs[i].toInt(&ok);
        ok = ok && glyph >= 0 && glyph <= 35 && !seen.contains(glyph) && !(glyph == 0 && i >= 2 && i <= 5);
        seen.insert(glyph);
        address[static_cast<std::size_t>(i)] = static_cast<qint16>(glyph);
    }
    if (!ok) {
        complain(source, lineNumber,
                 "the address must be seven different glyphs 0 to 35, no 0 in positions 3 to 6");
        return std::nullopt;
    }
    return address;
}

std::optional<Planet> parseLine(const QString& line, int lineNumber) {
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() != 5) {
        complain(Source, lineNumber, "expected: address | name | type | diplomacy | lock");
        return std::nullopt;
    }
    Planet planet;
    const std::optional<ovs::ChevronAddress> address = parseAddress(fields[0], Source, lineNumber);
    if (!address) return std::nullopt;
    planet.address = *address;
    planet.name = fields[1].trimmed();
    bool typeOk = false;
    bool diplomacyOk = false;
    planet.type = fields[2].trimmed().toInt(&typeOk);
    planet.diplomacy = fields[3].trimmed().toInt(&diplomacyOk);
    planet.lock = fields[4].trimmed();
    if (planet.name.isEmpty() || !typeOk || !diplomacyOk) {
        complain(Source, lineNumber, "a planet needs a name, a type and a diplomacy");
        return std::nullopt;
    }
    return planet;
}

// Writes one planet through the game's own record: its release enciphers it into the planet file.
bool writePlanet(const Planet& planet) {
    const QString code = ovs::OvsPlanet::TranslateChevrToCode(planet.address);
    // A record takes over what its working copy already holds: the generator starts from none, so
    // that a run cut short never shows in the next one's files.
    QString workingCopy = ovs::OvsPlanet::PlanetFile(code);
    workingCopy.chop(4);
    QFile::remove(workingCopy + QStringLiteral("tmp"));
    {
        ovs::OvsPlanet record;
        if (!record.CreatPlanet(code)) return false;
        record.setNameOfPlanete(planet.name);
        record.setTypeP(planet.type);
        record.setDiplomatie(planet.diplomacy);
        record.setVerouillage(planet.lock);
    }
    ovs::OvsPlanet check;
    return check.ChargePlanet(code) && check.NameOfPlanete() == planet.name;
}

// Calls `take` with each line of a source that is neither blank nor a comment, and its number;
// stops at the first line it refuses. False when the source cannot be read or a line was refused.
template <class Take> bool readLines(const datagen::Context& context, const char* name, Take take) {
    QFile source(context.data.filePath(QString::fromLatin1(name)));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot be read\n", name);
        return false;
    }
    int lineNumber = 0;
    while (!source.atEnd()) {
        const QString line = QString::fromUtf8(source.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (!take(line, lineNumber)) return false;
    }
    return true;
}

// Lang/en/planets.ovss: the English names of the worlds of en/planets.txt, by planet code.
bool writeEnglishNames(const datagen::Context& context, const QSet<QString>& codes) {
    std::vector<std::pair<QString, QString>> names;
    const bool read = readLines(context, EnglishSource, [&](const QString& line, int lineNumber) {
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 2 || fields[1].trimmed().isEmpty()) {
            complain(EnglishSource, lineNumber, "expected: address | name");
            return false;
        }
        const std::optional<ovs::ChevronAddress> address = parseAddress(fields[0], EnglishSource, lineNumber);
        if (!address) return false;
        const QString code = ovs::OvsPlanet::TranslateChevrToCode(*address);
        if (!codes.contains(code)) {
            complain(EnglishSource, lineNumber, "no world of planets.txt has this address's code");
            return false;
        }
        names.emplace_back(code, fields[1].trimmed());
        return true;
    });
    if (!read) return false;
    const QString file = context.in(ovs::Language::English).output(QLatin1String(ovs::WorldNamesFile));
    QFile::remove(file);
    return names.empty() || ovs::IniSetStrings(QLatin1String(ovs::WorldNamesSection), names, file);
}

bool generatePlanets(const datagen::Context& context) {
    std::vector<Planet> planets;
    QSet<QString> codes;
    const bool read = readLines(context, Source, [&](const QString& line, int lineNumber) {
        auto planet = parseLine(line, lineNumber);
        if (!planet) return false;
        const QString code = ovs::OvsPlanet::TranslateChevrToCode(planet->address);
        if (codes.contains(code)) {
            complain(Source, lineNumber, "two planets share this code");
            return false;
        }
        codes.insert(code);
        planets.push_back(*planet);
        return true;
    });
    if (!read) return false;

    // The game's writers write inside the game folder only.
    ovs::SetProgramFolder(context.game.absolutePath());
    if (!writeEnglishNames(context, codes)) {
        ovs::SetProgramFolder({});
        return false;
    }

    // The folder holds exactly the planets of the source: files of planets since removed go too.
    QDir folder(context.game.filePath(QStringLiteral("Planet")));
    folder.mkpath(QStringLiteral("."));
    for (const QString& old :
         folder.entryList({QStringLiteral("*.ovsp"), QStringLiteral("*.tmp")}, QDir::Files))
        folder.remove(old);

    bool ok = true;
    for (const Planet& planet : planets)
        ok = writePlanet(planet) && ok;
    ovs::SetProgramFolder({});
    return ok;
}

const datagen::Registration registration("planets", generatePlanets);

} // namespace
