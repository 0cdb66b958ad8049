// Any bytes as a script (bug reports carry them): the parser gives either actions within the
// runner's bounds or one short printable error line.
#include "engine/KeyScanCodes.h"
#include "shell/ScriptPlay.h"

#include <cstddef>
#include <cstdint>

namespace {

// The longest error line: its fixed words, a line number and one short quote.
constexpr qsizetype LongestError = 200;

bool printable(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovs::ScriptPlay;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Script script;
    if (const std::optional<Error> error = Parse(text, script)) {
        const QString line = error->text();
        if (error->line < 1 || line.size() > LongestError || !printable(line)) __builtin_trap();
    } else {
        for (const Action& action : script.actions) {
            if (action.ms < 0 || action.ms > MaxWaitMs) __builtin_trap();
            for (const int code : action.scanCodes) {
                if (code < 0 || code >= ovs::KeyCount) __builtin_trap();
                const QString& name = ovs::BromEngine::KeyNames[code];
                if (name.isEmpty() || name == u"none") __builtin_trap();
            }
        }
    }
    Phases(text);
    return 0;
}
