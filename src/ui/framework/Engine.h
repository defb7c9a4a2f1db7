#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "ui/art/Confetti.h"
#include "ui/popups/PopupManager.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/Theme.h"
#include "ui/framework/UIManager.h"

namespace backlot {

class Preferences;

// The platform layer under the game: owns the game root and the window's managers, runs the frame
// loop (background-job delivery, the back key, per-frame and deferred callbacks), keeps the theme and
// text size, and loads the QML window.
class Engine : public QObject {
    Q_OBJECT
    Q_PROPERTY(double uiScale READ uiScale NOTIFY scaleChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY scaleChanged)

public:
    static constexpr int FRAME_MS = 16;
    static constexpr double BASE_WIDTH = 430;
    // Content scales with the width; a short window shrinks it only below this height (then it scrolls).
    static constexpr double BASE_HEIGHT = 700;
    static constexpr std::array<double, 4> TEXT_SCALES{1.0, 1.15, 1.3, 0.9};

    Engine(Preferences& preferences, QString dataDir, QObject* parent = nullptr);
    ~Engine() override;

    // Start-up of the game root (managers in their fixed order, then the stored theme).
    void start();
    // Creates the window from the QML resources; false (with the errors logged) when it fails.
    bool loadWindow();
    QQuickWindow* window() const { return win; }
    QQmlApplicationEngine* qmlEngine() { return qml.get(); }
    // Starts the steady frame timer.
    void run();

    // One frame: delivers finished jobs, handles a released back key, runs per-frame listeners, then
    // the end-of-frame and due timed callbacks. `dt` is the frame's duration in seconds.
    void tick(double dt);
    std::uint64_t frameCount() const { return frames; }

    void waitFrame(std::function<void()> action);
    void wait(double seconds, std::function<void()> action);
    int addFrameListener(std::function<void(double)> listener);
    void removeFrameListener(int id);

    // The back key was released; it is handled on the next frame.
    void pressBack() { backPending = true; }
    // True while the save manager saves or loads: the back key is ignored then.
    std::function<bool()> backBlocked;

    double uiScale() const { return scale; }
    double textScale() const { return textSize; }
    // Steps through the text sizes and remembers the choice under "TextScale".
    Q_INVOKABLE void cycleTextScale();
    Q_INVOKABLE void toggleTheme() { gameManager.toggleTheme(); }

    // Where saves live: the user's data folder or --data-dir.
    const QString& dataDir() const { return data; }

    Theme theme;
    GameManager gameManager;
    UIManager uiManager;
    PopupManager popupManager;
    ScreenManager screenManager;
    Confetti confetti;

    // Mean milliseconds spent in tick() and in rendering, for the frame report of scripted play.
    double meanTickMs() const { return frames ? tickNs / 1e6 / static_cast<double>(frames) : 0; }
    double meanRenderMs() const { return renders ? renderNs / 1e6 / static_cast<double>(renders) : 0; }

signals:
    void scaleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateScale();

    Preferences& prefs;
    QString data;
    std::unique_ptr<QQmlApplicationEngine> qml;
    QPointer<QQuickWindow> win;
    QTimer timer;
    QElapsedTimer realTime;
    double lastRealTime = 0;
    double clock = 0;
    std::uint64_t frames = 0;
    bool backPending = false;
    double scale = 1;
    double textSize = 1;

    std::vector<std::function<void()>> endOfFrame;
    std::multimap<double, std::function<void()>> timed;
    std::map<int, std::function<void(double)>> listeners;
    int nextListener = 0;

    std::uint64_t tickNs = 0;
    std::uint64_t renderNs = 0;
    std::uint64_t renders = 0;
    QElapsedTimer renderTimer;
};

}  // namespace backlot
