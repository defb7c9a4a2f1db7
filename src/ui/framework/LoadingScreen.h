#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

class QWindow;

namespace backlot {

class Engine;
class LaunchView;

// The launch view: a light window with the game's mark and a spinner, shown before the game root and
// the QML window exist. While it waits, the window is built ahead, hidden; after the pause (and that
// building) it starts the root and shows the window, then closes.
class LoadingScreen : public QObject {
    Q_OBJECT

public:
    // Real seconds the launch view shows before the main part of the game loads.
    static constexpr double DELAY = 0.4;
    // Milliseconds of each launch frame spent building the window ahead.
    static constexpr int PREPARE_MS = 8;

    explicit LoadingScreen(Engine& engine);
    ~LoadingScreen() override;

    // Shows the view and starts the per-frame checks.
    void start();
    bool isLoading() const { return loading; }
    // The launch view while it shows, for screenshots.
    QWindow* window() const;

signals:
    // The main part loaded (true) or its window could not be created (false).
    void finished(bool result);

private:
    void frame();
    void LoadGame();

    Engine& engine;
    std::unique_ptr<LaunchView> view;
    QTimer timer;
    QElapsedTimer clock;
    double startTime = 0;
    bool loading = false;
};

}  // namespace backlot
