// Any bytes at all must parse, and any edit of them must stay parseable. As a settings file of the
// game folder, any bytes of a settings file's size read without harm and take a write that reads
// back, unless they are text in an encoding the game does not read, which it never rewrites. (That a file
// past the store's size limit is neither read nor rewritten is an ordinary test: writing megabytes to disk at
// every run would leave the fuzzer a few runs a second.)
#include "FuzzFolder.h"
#include "runtime/IniText.h"
#include "runtime/Module_Ini.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

// The largest input that also goes through the files: the game's settings files are a few hundred
// bytes.
constexpr std::size_t LargestOnDisk = 4096;

void editInMemory(const QByteArray& bytes) {
    const ovs::IniText::Index index = ovs::IniText::parse(bytes);
    const QByteArray written = ovs::IniText::withValue(bytes, QStringLiteral("PLAYER"), QStringLiteral("NUM"),
                                                       QByteArrayLiteral("7"));
    const ovs::IniText::Index again = ovs::IniText::parse(written);
    if (again.value(QStringLiteral("PLAYER")).value(QStringLiteral("NUM")) != "7" &&
        !index.contains("PLAYER"))
        __builtin_trap(); // a key written into a file without that section must read back
    ovs::IniText::withoutKey(written, QStringLiteral("PLAYER"), QStringLiteral("NUM"));
}

void editOnDisk(const QByteArray& bytes) {
    fuzz::FuzzFolder& folder = fuzz::folder();
    const QString relative = QStringLiteral("Config/OVS.ovss");
    folder.write(relative, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                 static_cast<std::size_t>(bytes.size()));
    const QString file = folder.dir.filePath(relative);
    ovs::IniGetString(QStringLiteral("GENERAL"), QStringLiteral("RES"), QStringLiteral("1"), file);
    // A file in an encoding the game does not read stays as it is, and reads as empty.
    const bool foreign = ovs::IniFileForeign(file);
    ovs::IniSetString(QStringLiteral("GATE"), QStringLiteral("FPS"), QStringLiteral("1"), file);
    if (ovs::IniGetInt(QStringLiteral("GATE"), QStringLiteral("FPS"), 7, file) != (foreign ? 7 : 1))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    editInMemory(bytes);
    if (size <= LargestOnDisk) editOnDisk(bytes);
    return 0;
}
