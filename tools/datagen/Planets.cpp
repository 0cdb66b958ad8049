#include "Generator.h"

#include "gate/OvsPlanet.h"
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

void complain(int lineNumber, const char* what) {
    std::fprintf(stderr, "planets.txt:%d: %s\n", lineNumber, what);
}

std::optional<Planet> parseLine(const QString& line, int lineNumber) {
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() != 5) {
        complain(lineNumber, "expected: address | name | type | diplomacy | lock");
        return std::nullopt;
    }
    Planet planet;
    const QStringList glyphs = fields[0].simplified().split(QLatin1Char(' '));
    QSet<int> seen;
    bool ok = glyphs.size() == 7;
    for (int i = 0; ok && i < 7; ++i) {
        const int glyph = glyphs[i].toInt(&ok);
        ok = ok && glyph >= 0 && glyph <= 35 && !seen.contains(glyph) && !(glyph == 0 && i >= 2 && i <= 5);
        seen.insert(glyph);
        planet.address[static_cast<std::size_t>(i)] = static_cast<qint16>(glyph);
    }
    if (!ok) {
        complain(lineNumber, "the address must be seven different glyphs 0 to 35, no 0 in positions 3 to 6");
        return std::nullopt;
    }
    planet.name = fields[1].trimmed();
    bool typeOk = false;
    bool diplomacyOk = false;
    planet.type = fields[2].trimmed().toInt(&typeOk);
    planet.diplomacy = fields[3].trimmed().toInt(&diplomacyOk);
    planet.lock = fields[4].trimmed();
    if (planet.name.isEmpty() || !typeOk || !diplomacyOk) {
        complain(lineNumber, "a planet needs a name, a type and a diplomacy");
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

bool generatePlanets(const datagen::Context& context) {
    QFile source(context.data.filePath(QStringLiteral("planets.txt")));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    std::vector<Planet> planets;
    QSet<QString> codes;
    int lineNumber = 0;
    while (!source.atEnd()) {
        const QString line = QString::fromUtf8(source.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        auto planet = parseLine(line, lineNumber);
        if (!planet) return false;
        const QString code = ovs::OvsPlanet::TranslateChevrToCode(planet->address);
        if (codes.contains(code)) {
            complain(lineNumber, "two planets share this code");
            return false;
        }
        codes.insert(code);
        planets.push_back(*planet);
    }

    // The folder holds exactly the planets of the source: files of planets since removed go too.
    QDir folder(context.game.filePath(QStringLiteral("Planet")));
    folder.mkpath(QStringLiteral("."));
    for (const QString& old :
         folder.entryList({QStringLiteral("*.ovsp"), QStringLiteral("*.tmp")}, QDir::Files))
        folder.remove(old);

    ovs::SetProgramFolder(context.game.absolutePath());
    bool ok = true;
    for (const Planet& planet : planets)
        ok = writePlanet(planet) && ok;
    ovs::SetProgramFolder({});
    return ok;
}

const datagen::Registration registration("planets", generatePlanets);

} // namespace
