// The game window. `backlot --play SCRIPT` plays a script against it (see README) and exits with its
// result; `--data-dir DIR` keeps saves and preferences in DIR instead of the user's data folder;
// `--seed N` makes the game's draws and New Studio's world repeat. On a data folder another process
// holds, the window only says so and exits 1.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "Version.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "core/WorldSeed.h"
#include "ui/framework/DataFolderInUse.h"
#include "ui/framework/Engine.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/framework/SettingsPreferences.h"
#include "ui/screens/Screens.h"

namespace {

constexpr int EXIT_BAD_USAGE = 2;

struct Options {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption play{QStringLiteral("play"), QStringLiteral("Play SCRIPT against the window, then exit."),
                            QStringLiteral("SCRIPT")};
    QCommandLineOption dataDir{QStringLiteral("data-dir"),
                               QStringLiteral("Keep saves and settings in DIR (default: ~/.local/share/backlot)."),
                               QStringLiteral("DIR")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Seed the game's random numbers; New Studio founds its world from N."),
                            QStringLiteral("N")};

    Options() {
        parser.setApplicationDescription(QStringLiteral("Backlot, the film-studio game"));
        // Qt's own window options are single-dash words (-platform offscreen).
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(play);
        parser.addOption(dataDir);
        parser.addOption(seed);
        // Known here, so that the whole command line is checked before the window's application
        // exists (it needs a display); that application then reads them itself.
        for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "qwindowicon", "qwindowtitle", "qmljsdebugger", "display", "session"}) {
            QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
        QCommandLineOption reverse(QStringLiteral("reverse"));
        reverse.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(reverse);
    }
};

QStringList argumentList(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i) list.push_back(QString::fromLocal8Bit(argv[i]));
    return list;
}

int usageError(const QString& message) {
    std::fprintf(stderr, "backlot: %s\nTry 'backlot --help' for the options.\n", qPrintable(message));
    return EXIT_BAD_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("backlot"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BACKLOT_VERSION));
    Options options;
    QCommandLineParser& parser = options.parser;
    if (!parser.parse(argumentList(argc, argv))) return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(options.version)) {
        QCoreApplication core(argc, argv);  // the usage line names the program from it
        if (parser.isSet(options.version)) parser.showVersion();
        parser.showHelp(0);
    }
    std::optional<std::uint64_t> seed;
    if (parser.isSet(options.seed)) {
        seed = backlot::WorldSeed::parse(parser.value(options.seed).toStdString());
        if (!seed) return usageError(QStringLiteral("--seed needs a whole number from 0 to 18446744073709551615"));
        backlot::Rand::seed(*seed);
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Backlot"));
    backlot::TimeManager::pinFromEnvironment();

    const QString dir = parser.isSet(options.dataDir)
                            ? parser.value(options.dataDir)
                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "backlot: cannot create the data directory %s\n", qPrintable(dir));
        return 1;
    }
    backlot::SettingsPreferences preferences(QDir(dir).filePath(QStringLiteral("preferences.ini")));
    backlot::Engine engine(preferences, dir);
    backlot::registerScreens(engine.screenManager);
    engine.launchSeed = seed;
    // One window per data folder, holding it until it closes: a second one would save over the first's
    // games, so it only says that the folder is in use. The wait lets a simulator finish a save it is
    // writing there.
    const bool inUse = !engine.gameManager.fileManager.claimDataDirectory(std::chrono::seconds(1));
    if (inUse) {
        const std::string_view message = backlot::FileManager::IN_USE_MESSAGE;
        std::fprintf(stderr, "backlot: %.*s%s\n", static_cast<int>(message.size()), message.data(), qPrintable(dir));
    }

    std::unique_ptr<backlot::ScriptPlayer> player;
    if (parser.isSet(options.play)) {
        player = std::make_unique<backlot::ScriptPlayer>(engine, parser.value(options.play));
        if (!player->load()) {
            std::fprintf(stderr, "backlot: %s\n", qPrintable(player->error()));
            return 1;
        }
        QObject::connect(player.get(), &backlot::ScriptPlayer::ended, &app, [&player, &engine](int code) {
            if (code != 0) std::fprintf(stderr, "backlot: %s\n", qPrintable(player->error()));
            std::fprintf(stderr, "backlot: %llu frames, %.3f ms per frame update, %.3f ms per render\n",
                         static_cast<unsigned long long>(engine.frameCount()), engine.meanTickMs(),
                         engine.meanRenderMs());
            QCoreApplication::exit(code);
        }, Qt::QueuedConnection);
    }
    // The script starts once the window is up.
    const auto playAlong = [&player, &engine] {
        if (player) engine.addFrameListener([&player](double) { player->step(); });
    };
    const auto windowFailed = [] {
        std::fprintf(stderr, "backlot: the window could not be created\n");
        return 1;
    };

    if (inUse) {
        if (!backlot::DataFolderInUse::show(engine, dir, [] { QCoreApplication::exit(backlot::DataFolderInUse::EXIT_STATUS); }))
            return windowFailed();
        playAlong();
        app.exec();
        return backlot::DataFolderInUse::EXIT_STATUS;  // however the window closes
    }
    // The launch view shows first; it starts the game root and builds the window.
    backlot::LoadingScreen launch(engine);
    QObject::connect(&launch, &backlot::LoadingScreen::finished, &app, [&playAlong, &windowFailed](bool result) {
        if (!result) {
            QCoreApplication::exit(windowFailed());
            return;
        }
        playAlong();
    });
    launch.start();
    const int code = app.exec();
    // A script whose window closed early (as a close that should have asked) did not run to its end.
    if (code == 0 && player && !player->finished() && !player->reachedEnd()) {
        std::fprintf(stderr, "backlot: the window closed before the script ended\n");
        return 1;
    }
    return code;
}
