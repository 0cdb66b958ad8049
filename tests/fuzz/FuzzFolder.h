#pragma once

// A program folder for fuzzers that read game files: one temporary folder for the whole run, and
// message boxes that only count.
#include "runtime/Dialogs.h"
#include "runtime/Paths.h"
#include "runtime/Seam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace fuzz {

class CountingDialogs : public ovs::Dialogs {
public:
    ovs::MsgResult MsgBox(const QString&, ovs::MsgIcon, const QString&, ovs::MsgButtons) override {
        ++shown;
        return ovs::MsgResult::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return {}; }
    int shown = 0;
};

// In memory where the machine offers it: every save syncs its file, which on a disk costs more than
// the whole run of the reader.
inline QString scratchTemplate() {
    const QDir memory(QStringLiteral("/dev/shm"));
    return (memory.exists() ? memory.path() : QDir::tempPath()) + QStringLiteral("/ovs-fuzz-XXXXXX");
}

struct FuzzFolder {
    QTemporaryDir dir{scratchTemplate()};
    CountingDialogs dialogs;
    ovs::Seam<ovs::Dialogs>::Scoped scope{dialogs};
    FuzzFolder() { ovs::SetProgramFolder(dir.path()); }

    // Writes the fuzzer's bytes as that file of the program folder.
    void write(const QString& relative, const std::uint8_t* data, std::size_t size) const {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QByteArray read(const QString& relative) const {
        QFile file(dir.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

inline FuzzFolder& folder() {
    static FuzzFolder instance;
    return instance;
}

} // namespace fuzz
