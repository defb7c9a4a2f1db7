#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "ui/art/Confetti.h"
#include "ui/framework/CloseGuard.h"
#include "ui/framework/PlaySettings.h"
#include "ui/popups/PopupManager.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TaskManager.h"
#include "ui/framework/Theme.h"
#include "ui/framework/ThemeSwitch.h"
#include "ui/framework/UIManager.h"

namespace backlot {

class Preferences;

// The platform layer under the game: owns the game root and the window's managers, runs the frame
// loop (background-job delivery, the back key, per-frame and deferred callbacks), keeps the theme,
// the high-contrast switch and the text size, and loads the QML window.
class Engine : public QObject {
    Q_OBJECT
    Q_PROPERTY(double uiScale READ uiScale NOTIFY scaleChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY scaleChanged)

public:
    static constexpr int FRAME_MS = 16;
    static constexpr double BASE_WIDTH = 430;
    // Content scales with the width; a short window shrinks it only below this height (then it scrolls).
    static constexpr double BASE_HEIGHT = 700;
    // The text sizes in the order the setting steps through them; the largest is 150 %.
    static constexpr std::array<double, 5> TEXT_SCALES{1.0, 1.15, 1.3, 1.5, 0.9};

    Engine(Preferences& preferences, QString dataDir, QObject* parent = nullptr);
    ~Engine() override;

    // Start-up of the game root (managers in their fixed order, then the stored theme).
    void start();
    // The game window with its screens, and the same window with no screens (it shows popups only).
    static constexpr const char* MAIN_VIEW = "Main.qml";
    static constexpr const char* EMPTY_VIEW = "GameWindow.qml";

    // Starts building the game window (hidden) ahead of the game root, with the main menu's and the main
    // screen's views, and loads the fonts the views draw with. The work runs in slices of prepareFor;
    // nothing of it runs game code. Once the engine exists it does nothing.
    void prepareWindow();
    // Spends at most `ms` milliseconds on the window's building ahead.
    void prepareFor(int ms);
    // The window built ahead is ready to show (or could not be built, and loadWindow builds it instead).
    bool windowPrepared() const;
    // Creates the window from `view` in the QML resources, or shows the one built ahead; false (with the
    // errors logged) when it fails.
    bool loadWindow(const char* view = MAIN_VIEW);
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
    // A drop-down list or another control popup is open over the screens.
    bool controlPopupOpen() const;
    // True while the save manager saves or loads: the back key is ignored then.
    std::function<bool()> backBlocked;

    double uiScale() const { return scale; }
    double textScale() const { return textSize; }
    // Steps through the text sizes and remembers the choice under "TextScale".
    Q_INVOKABLE void cycleTextScale();
    // Shows and remembers one of TEXT_SCALES; other values are ignored.
    void setTextScale(double value);
    Q_INVOKABLE void toggleTheme() { themes.toggleTheme(); }
    // Turns the high-contrast palette on or off and remembers it under "HighContrast"; the stored
    // "Theme" is left as it is.
    void toggleHighContrast();

    // Where saves live: the user's data folder or --data-dir.
    const QString& dataDir() const { return data; }
    // The seed of `--seed`: the game's generator starts from it and New Studio offers it.
    std::optional<std::uint64_t> launchSeed;

    Theme theme;
    GameManager gameManager;
    UIManager uiManager;
    PopupManager popupManager;
    ScreenManager screenManager;
    Confetti confetti;
    ThemeSwitch themes;
    // The main screen's to-do buttons by name.
    TaskManager taskManager;
    CloseGuard closeGuard{*this};
    PlaySettings playSettings;

    // Mean milliseconds spent in tick() and in rendering, for the frame report of scripted play.
    double meanTickMs() const { return frames ? tickNs / 1e6 / static_cast<double>(frames) : 0; }
    double meanRenderMs() const { return renders ? renderNs / 1e6 / static_cast<double>(renders) : 0; }

signals:
    void scaleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The QML engine with the managers the views read and the image providers.
    void createQmlEngine();
    void buildAhead();
    // The window's signals and scale, once it exists.
    void adoptWindow(QQuickWindow* window);
    void updateScale();

    Preferences& prefs;
    QString data;
    std::unique_ptr<QQmlApplicationEngine> qml;
    // The window built ahead: its component, compiled on the QML loader thread, and its objects, made in
    // slices of the incubation controller. Creation starts only once the compile has finished, so the main
    // thread never waits for the loader thread.
    std::unique_ptr<QQmlComponent> aheadView;
    std::unique_ptr<QQmlIncubator> aheadBuild;
    std::unique_ptr<QObject> aheadWindow;
    QQmlIncubationController incubation;
    // The font faces still to open while the window is built ahead.
    std::vector<QFont> fontsToLoad;
    QPointer<QQuickWindow> win;
    QTimer timer;
    QElapsedTimer realTime;
    double lastRealTime = 0;
    double clock = 0;
    std::uint64_t frames = 0;
    bool backPending = false;
    // The back key went down while a control popup was open: its release only closes that popup.
    bool backClosesPopup = false;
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
