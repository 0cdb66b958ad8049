// Any bytes at all must parse, and any edit of them must stay parseable.
#include "shell/IniText.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ovs::IniText::Index index = ovs::IniText::parse(bytes);
    const QByteArray written = ovs::IniText::withValue(bytes, QStringLiteral("PLAYER"), QStringLiteral("NUM"),
                                                       QByteArrayLiteral("7"));
    const ovs::IniText::Index again = ovs::IniText::parse(written);
    if (again.value(QStringLiteral("PLAYER")).value(QStringLiteral("NUM")) != "7" &&
        !index.contains("PLAYER"))
        __builtin_trap(); // a key written into a file without that section must read back
    ovs::IniText::withoutKey(written, QStringLiteral("PLAYER"), QStringLiteral("NUM"));
    return 0;
}
