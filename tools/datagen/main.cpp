/*
 * Runs every registered data generator, or only those named on the command line, against a game
 * folder and a data folder, and prints each one's result and elapsed time. Generators add
 * themselves to a shared list through Registration, and main walks that list in registration
 * order. Generators marked Drawn run once per entry in Languages, with the shared drawn language
 * set first so that Say returns the matching text.
 */
#include "Generator.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <utility>
#include <vector>

namespace datagen {

namespace {
struct Registered {
    const char* name;
    Generate generate;
    Words words;
};

// A function-local static, so registrations made during static initialization in other files find
// the list already constructed.
std::vector<Registered>& generators() {
    static std::vector<Registered> all;
    return all;
}

// The language that Say() speaks: the one the running generator draws in.
ovs::Language& drawnLanguage() {
    static ovs::Language language = ovs::Language::French;
    return language;
}

constexpr ovs::Language Languages[] = {ovs::Language::French, ovs::Language::English};
} // namespace

Registration::Registration(const char* name, Generate generate, Words words) {
    generators().push_back({name, std::move(generate), words});
}

QString Context::output(const QString& relative) const {
    QString inLanguage = ovs::LanguageFolder(language);
    if (!inLanguage.isEmpty()) inLanguage += QLatin1Char('/');
    inLanguage += relative;
    // Backslashes in the relative path become slashes, and the parent folder is created so the
    // caller can open the returned path for writing at once.
    const QString path = game.filePath(inLanguage.replace(QLatin1Char('\\'), QLatin1Char('/')));
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

QString Say(const char* french, const char* english) {
    return QString::fromUtf8(drawnLanguage() == ovs::Language::French ? french : english);
}

} // namespace datagen

// Usage: ovs_datagen <game folder> <data folder> [generator names...]
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Exit code 2 means bad usage, 1 means at least one generator failed, and 0 means all passed.
    if (argc < 3) {
        std::fprintf(stderr, "usage: ovs_datagen <game folder> <data folder> [generator...]\n");
        return 2;
    }
    const datagen::Context context{QDir(QString::fromLocal8Bit(argv[1])),
                                   QDir(QString::fromLocal8Bit(argv[2]))};
    QDir().mkpath(context.game.path());
    QStringList wanted;
    for (int i = 3; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);

    bool ok = true;
    for (const auto& [name, generate, words] : datagen::generators()) {
        // With no names given every generator runs; otherwise its name must match an argument
        // exactly.
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(name))) continue;
        QElapsedTimer clock;
        clock.start();
        bool done = true;
        try {
            if (words == datagen::Words::Drawn) {
                for (const ovs::Language language : datagen::Languages) {
                    datagen::drawnLanguage() = language;
                    // Short-circuits: once one language fails, generate is not called for the
                    // remaining languages.
                    done = done && generate(context.in(language));
                }
                // Reset to French so that Say outside a Drawn run keeps its default language.
                datagen::drawnLanguage() = ovs::Language::French;
            } else {
                done = generate(context);
            }
        } catch (const datagen::Failure& failure) {
            std::fprintf(stderr, "%s: %s\n", name, failure.what());
            done = false;
        }
        std::printf("%-16s %s (%lld ms)\n", name, done ? "ok" : "FAILED",
                    static_cast<long long>(clock.elapsed()));
        ok = ok && done;
    }
    return ok ? 0 : 1;
}
