#pragma once

// What the window benchmarks of the start and of first openings share: the main thread's stretches of
// work, a game launched as the player launches it, and running the event loop until a condition holds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/Preferences.h"
#include "ui/framework/Engine.h"
#include "ui/framework/LoadingScreen.h"

namespace backlot::windowbench {

// The benchmarks' application, which times the main thread's events: consecutive events with less than
// MERGE_MS between them make one stretch of work (a frame longer than the budget is a stretch of work
// longer than it). The times are milliseconds since the application was made.
class TimedApplication : public QGuiApplication {
public:
    struct Stretch {
        double start = 0;
        double end = 0;
        double ms() const { return end - start; }
    };
    static constexpr double MERGE_MS = 0.5;

    TimedApplication(int& argc, char** argv) : QGuiApplication(argc, argv) { clock.start(); }
    static TimedApplication* instance() { return static_cast<TimedApplication*>(QCoreApplication::instance()); }

    bool notify(QObject* receiver, QEvent* event) override {
        if (QThread::currentThread() != thread()) return QGuiApplication::notify(receiver, event);
        const double start = depth++ == 0 ? now() : 0;
        const bool result = QGuiApplication::notify(receiver, event);
        if (--depth == 0) {
            const double end = now();
            if (!stretches.empty() && start - stretches.back().end < MERGE_MS)
                stretches.back().end = end;
            else
                stretches.push_back({start, end});
        }
        return result;
    }

    double now() const { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }
    // The stretches that end after `from` (one running at `from` counts whole).
    std::vector<Stretch> since(double from) const {
        std::vector<Stretch> out;
        for (const Stretch& s : stretches)
            if (s.end > from) out.push_back(s);
        return out;
    }
    void clear() { stretches.clear(); }

private:
    QElapsedTimer clock;
    int depth = 0;
    std::vector<Stretch> stretches;
};

// Runs the event loop until `done` holds after a frame of `window` is on screen; false after
// `timeoutMs`.
inline bool runUntilFrame(QQuickWindow* window, const std::function<bool()>& done, int timeoutMs = 20000) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&loop, &done] {
        if (done()) loop.exit(0);
    });
    timeout.start(timeoutMs);
    const bool ok = loop.exec() == 0;
    QObject::disconnect(swapped);
    return ok;
}

// The main menu takes taps: it is the current screen, no popup covers it and no job runs.
inline bool menuReady(Engine& engine) {
    return engine.screenManager.getCurrentScreen() == "Main Menu" && engine.popupManager.GetPopup() == nullptr &&
           !engine.gameManager.threadManager.running();
}

// A game window launched as `backlot` launches it: the launch view, its wait, the game root and the
// window, until the main menu takes taps with a frame of it on screen.
struct Launch {
    std::unique_ptr<Engine> engine;
    // Milliseconds from the launch view's start to the first frame of a menu that takes taps.
    double menuMs = -1;

    Launch(Preferences& prefs, const QString& dir) {
        engine = std::make_unique<Engine>(prefs, dir);
        LoadingScreen launch(*engine);
        QElapsedTimer clock;
        QEventLoop loop;
        QObject::connect(&launch, &LoadingScreen::finished, &loop, [&loop](bool result) { loop.exit(result ? 0 : 1); });
        clock.start();
        launch.start();
        if (loop.exec() != 0 || engine->window() == nullptr) return;
        if (!runUntilFrame(engine->window(), [this] { return menuReady(*engine); })) return;
        menuMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    bool ready() const { return menuMs >= 0; }
};

// What one opening cost on the main thread, from the moment `opened` first held.
struct Opening {
    // The work from the stretch in which the screen became current to the first frame on screen after it.
    double firstFrame = 0;
    // The longest stretch of work from then until the screen settled.
    double longest = 0;
};

// Runs `start` from the event loop, then the loop until `opened` holds and `settleFrames` more frames
// are on screen; nullopt-like negative figures when it never opened.
inline Opening measureOpening(Engine& engine, const std::function<void()>& start, const std::function<bool()>& opened,
                              int settleFrames = 30) {
    Opening out{-1, -1};
    TimedApplication& busy = *TimedApplication::instance();
    busy.clear();
    double openedAt = -1;
    double firstSwap = -1;
    int frames = 0;
    // Checked at every frame listener call and every swap: the first time `opened` holds marks the switch.
    const int listener = engine.addFrameListener([&](double) {
        if (openedAt < 0 && opened()) openedAt = busy.now();
    });
    const auto changed = QObject::connect(&engine.screenManager, &ScreenManager::currentScreenChanged, [&] {
        if (openedAt < 0 && opened()) openedAt = busy.now();
    });
    QTimer::singleShot(0, [&start] { start(); });
    const bool ok = runUntilFrame(engine.window(), [&] {
        if (openedAt < 0 && opened()) openedAt = busy.now();
        if (openedAt < 0) return false;
        if (firstSwap < 0) firstSwap = busy.now();
        return ++frames > settleFrames;
    });
    engine.removeFrameListener(listener);
    QObject::disconnect(changed);
    if (!ok || openedAt < 0) return out;
    const auto stretches = busy.since(openedAt);
    out.firstFrame = 0;
    out.longest = 0;
    for (const auto& s : stretches) {
        if (s.start <= firstSwap) out.firstFrame += s.end > firstSwap ? firstSwap - s.start : s.ms();
        out.longest = std::max(out.longest, s.ms());
    }
    return out;
}

}  // namespace backlot::windowbench
