#include "runtime/Translation.h"

#include "runtime/InstalledGame.h"
#include "runtime/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ovs {

namespace {

// Ours is some tens of kilobytes; a file far larger is not one, and is not read.
constexpr qint64 MaxCatalogueBytes = 4 * 1024 * 1024;

// A catalogue whose empty translations count as missing, so that the French text shows instead of
// a blank (Qt shows whatever non-null text a catalogue gives, empty or not).
class GameTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty()) return {};
        return text;
    }
};

struct Installed {
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed translators;
    return translators;
}

void remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void install(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator) {
    if (QCoreApplication::instance() && QCoreApplication::installTranslator(translator.get()))
        slot = std::move(translator);
}

} // namespace

QString TranslationFile(Language language) {
    if (language == Language::French) return {};
    const QString relative = LanguageFolder(language) + QStringLiteral("\\ovs.qm");
    const QString inGame = GamePath(relative);
    if (QFileInfo::exists(inGame) || !QCoreApplication::instance()) return inGame;
    // Before the game folder is set up, an installed game's catalogue lies in its installed data.
    const QString beside = InstalledDataBeside(QCoreApplication::applicationDirPath());
    if (beside.isEmpty()) return inGame;
    return NativePath(beside + QLatin1Char('\\') + relative);
}

bool UseLanguage(Language language) {
    SetGameLanguage(language);
    Installed& now = installed();
    remove(now.game);
    remove(now.qt);

    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLatin1String("qtbase_") + LanguageCode(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(now.qt, std::move(qt));

    if (language == Language::French) return true;
    const QString file = TranslationFile(language);
    auto game = std::make_unique<GameTranslator>();
    // A file cut short after its header loads as a catalogue without a text: not read either.
    if (QFileInfo(file).size() > MaxCatalogueBytes || !game->load(file) || game->isEmpty()) return false;
    install(now.game, std::move(game));
    return true;
}

Language UseGameLanguage() {
    const Language language = ReadGameLanguage();
    UseLanguage(language);
    return language;
}

QString Translated(const char* context, const QString& french) {
    return QCoreApplication::translate(context, french.toUtf8().constData());
}

} // namespace ovs
