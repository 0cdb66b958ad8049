#pragma once

#include "runtime/Language.h"
#include "runtime/Seam.h"

#include <QStringList>
#include <utility>

namespace ovs::test {

// The system's languages as a test chooses them, for as long as it lives.
class FixedSystemLanguages : public SystemLanguages {
public:
    explicit FixedSystemLanguages(QStringList languages) : languages_(std::move(languages)), scope_(*this) {}
    QStringList UiLanguages() override { return languages_; }

private:
    QStringList languages_;
    Seam<SystemLanguages>::Scoped scope_;
};

} // namespace ovs::test
