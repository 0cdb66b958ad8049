// Any planet file must load or be refused without harm; a file the game could have written comes
// back byte for byte after a load and a release.
#include "FuzzFolder.h"
#include "gate/OvsPlanet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzFolder& folder = fuzz::folder();
    const QString file = QStringLiteral("Planet/PJW-OQI.ovsp");
    folder.write(file, data, size);
    const QByteArray original = folder.read(file);
    bool loaded = false;
    {
        ovs::OvsPlanet planet;
        loaded = planet.ChargePlanet(QStringLiteral("PJW-OQI"));
        planet.NameOfPlanete();
        planet.Verouillage();
        planet.TypeP();
        planet.Diplomatie();
    }
    // The cipher never writes byte 255, and every file ends with CR LF.
    const bool gameWritable = original.endsWith("\r\n") && !original.contains('\xFF');
    if (loaded && gameWritable && folder.read(file) != original) __builtin_trap();
    if (!loaded && folder.read(file) != original) __builtin_trap();
    if (QFile::exists(folder.dir.filePath(QStringLiteral("Planet/PJW-OQI.tmp")))) __builtin_trap();
    return 0;
}
