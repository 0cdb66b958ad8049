#pragma once

#include "runtime/Language.h"
#include "runtime/Seam.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <utility>

namespace ovs::test {

// The system's languages as a test chooses them, for as long as it lives.
class FixedSystemLanguages : public SystemLanguages {
public:
    explicit FixedSystemLanguages(QStringList languages) : languages_(std::move(languages)), scope_(*this) {
        ForgetGameLanguage();
    }
    ~FixedSystemLanguages() override { ForgetGameLanguage(); }
    QStringList UiLanguages() override { return languages_; }

private:
    QStringList languages_;
    Seam<SystemLanguages>::Scoped scope_;
};

// The game's English texts as the build made them, in place for as long as it lives (the tests
// otherwise run in French, the language of the code).
class EnglishTexts {
public:
    EnglishTexts() {
        if (translator_.load(QStringLiteral(OVS_GAME_DIR "/Lang/en/ovs.qm")))
            QCoreApplication::installTranslator(&translator_);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&translator_); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    QTranslator translator_;
};

} // namespace ovs::test
