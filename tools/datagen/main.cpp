#include "Generator.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <utility>
#include <vector>

namespace datagen {

namespace {
std::vector<std::pair<const char*, Generate>>& generators() {
    static std::vector<std::pair<const char*, Generate>> all;
    return all;
}
} // namespace

Registration::Registration(const char* name, Generate generate) {
    generators().emplace_back(name, std::move(generate));
}

QString Context::output(const QString& relative) const {
    const QString path = game.filePath(QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')));
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

} // namespace datagen

// Usage: ovs_datagen <game folder> <data folder> [generator names...]
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: ovs_datagen <game folder> <data folder> [generator...]\n");
        return 2;
    }
    datagen::Context context{QDir(QString::fromLocal8Bit(argv[1])), QDir(QString::fromLocal8Bit(argv[2]))};
    QDir().mkpath(context.game.path());
    QStringList wanted;
    for (int i = 3; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);

    bool ok = true;
    for (const auto& [name, generate] : datagen::generators()) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(name))) continue;
        QElapsedTimer clock;
        clock.start();
        bool done = false;
        try {
            done = generate(context);
        } catch (const datagen::Failure& failure) {
            std::fprintf(stderr, "%s: %s\n", name, failure.what());
        }
        std::printf("%-16s %s (%lld ms)\n", name, done ? "ok" : "FAILED",
                    static_cast<long long>(clock.elapsed()));
        ok = ok && done;
    }
    return ok ? 0 : 1;
}
