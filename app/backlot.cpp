// The game window. `backlot --play SCRIPT` plays a script against it (see README) and exits with its
// result; `--data-dir DIR` keeps saves and preferences in DIR instead of the user's data folder.
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

#include "ui/framework/Engine.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/framework/SettingsPreferences.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("backlot"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Backlot"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Backlot, the film-studio game"));
    parser.addHelpOption();
    const QCommandLineOption play(QStringLiteral("play"), QStringLiteral("Play SCRIPT against the window, then exit."),
                                  QStringLiteral("SCRIPT"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Keep saves and settings in DIR."),
                                     QStringLiteral("DIR"));
    parser.addOption(play);
    parser.addOption(dataDir);
    parser.process(app);

    const QString dir = parser.isSet(dataDir) ? parser.value(dataDir)
                                              : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "backlot: cannot create the data directory %s\n", qPrintable(dir));
        return 1;
    }
    backlot::SettingsPreferences preferences(QDir(dir).filePath(QStringLiteral("preferences.ini")));
    backlot::Engine engine(preferences, dir);

    std::unique_ptr<backlot::ScriptPlayer> player;
    if (parser.isSet(play)) {
        player = std::make_unique<backlot::ScriptPlayer>(engine, parser.value(play));
        if (!player->load()) {
            std::fprintf(stderr, "backlot: %s\n", qPrintable(player->error()));
            return 1;
        }
        // The script starts once the window is up.
        QObject::connect(player.get(), &backlot::ScriptPlayer::ended, &app, [&player, &engine](int code) {
            if (code != 0) std::fprintf(stderr, "backlot: %s\n", qPrintable(player->error()));
            std::fprintf(stderr, "backlot: %llu frames, %.3f ms per frame update, %.3f ms per render\n",
                         static_cast<unsigned long long>(engine.frameCount()), engine.meanTickMs(),
                         engine.meanRenderMs());
            QCoreApplication::exit(code);
        }, Qt::QueuedConnection);
    }
    // The launch view shows first; it starts the game root and builds the window.
    backlot::LoadingScreen launch(engine);
    QObject::connect(&launch, &backlot::LoadingScreen::finished, &app, [&player, &engine](bool result) {
        if (!result) {
            std::fprintf(stderr, "backlot: the window could not be created\n");
            QCoreApplication::exit(1);
            return;
        }
        if (player) engine.addFrameListener([&player](double) { player->step(); });
    });
    launch.start();
    return app.exec();
}
