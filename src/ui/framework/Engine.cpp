#include "ui/framework/Engine.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqml.h>
#include <QQuickStyle>
#include <algorithm>
#include <string_view>

#include "core/Preferences.h"
#include "ui/art/AreaChartData.h"
#include "ui/art/ArtImageProvider.h"
#include "ui/art/PortraitImageProvider.h"
#include "ui/framework/Fonts.h"
#include "ui/screens/Screens.h"

namespace backlot {

namespace {

// Loader.status in QML.
enum class LoaderStatus { Null, Ready, Loading, Error };

}  // namespace

Engine::Engine(Preferences& preferences, QString dataDir, QObject* parent)
    : QObject(parent),
      gameManager(preferences, dataDir.toStdString()),
      screenManager(*this),
      themes(preferences, [this](const std::string& name) { theme.setVariant(QString::fromStdString(name)); }),
      playSettings(*this, preferences),
      prefs(preferences),
      data(std::move(dataDir)) {
    if (const auto stored = prefs.getString("TextScale")) {
        const double value = QString::fromStdString(*stored).toDouble();
        if (std::find(TEXT_SCALES.begin(), TEXT_SCALES.end(), value) != TEXT_SCALES.end()) textSize = value;
    }
    theme.setHighContrast(prefs.getString("HighContrast") == "true");
    addFrameListener([this](double dt) { confetti.update(dt); });
    // A save being written or read must finish where it started.
    backBlocked = [this] { return gameManager.saveManager.saving() || gameManager.saveManager.loading(); };
    registerScreens(screenManager);
    connect(&timer, &QTimer::timeout, this, [this] {
        const double now = static_cast<double>(realTime.nsecsElapsed()) / 1e9;
        tick(now - lastRealTime);
        lastRealTime = now;
    });
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(FRAME_MS);
}

Engine::~Engine() {
    // The window's bindings read the managers: tear the QML down while they still exist.
    timer.stop();
    if (win) {
        win->removeEventFilter(this);
        disconnect(win, nullptr, this, nullptr);
        // Hidden first, so the render loop releases the scene graph and its textures.
        win->hide();
    }
    win = nullptr;
    aheadBuild.reset();
    aheadWindow.reset();
    aheadView.reset();
    qml.reset();
    // The scene graph frees its textures with deleteLater: let that happen even when no event loop
    // runs any more (tests, the end of scripted play).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Engine::start() {
    gameManager.start();
    // The window's own managers follow the game's (UIManager needs no set-up), then the stored theme.
    popupManager.initialize();
    screenManager.initialize();
    taskManager.initialize();
    themes.showTheme();
    screenManager.openScreen("Initial");
}

void Engine::createQmlEngine() {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    qml = std::make_unique<QQmlApplicationEngine>();
    QQmlContext* context = qml->rootContext();
    context->setContextProperty(QStringLiteral("game"), this);
    context->setContextProperty(QStringLiteral("theme"), &theme);
    context->setContextProperty(QStringLiteral("screenManager"), &screenManager);
    context->setContextProperty(QStringLiteral("popupManager"), &popupManager);
    context->setContextProperty(QStringLiteral("uiManager"), &uiManager);
    context->setContextProperty(QStringLiteral("confetti"), &confetti);
    context->setContextProperty(QStringLiteral("playSettings"), &playSettings);
    qml->addImageProvider(QStringLiteral("art"), new ArtImageProvider);
    qml->addImageProvider(QStringLiteral("portrait"), new PortraitImageProvider(gameManager.avatarManager));
    qmlRegisterType<AreaChartData>("Backlot", 1, 0, "AreaChartData");
}

void Engine::prepareWindow() {
    if (qml) return;
    createQmlEngine();
    qml->setIncubationController(&incubation);
    screenManager.setAhead({ScreenManager::MAIN_MENU, ScreenManager::MAIN_GAME});
    fontsToLoad = Fonts::faces(gameManager.studioLogoManager, textSize);
    aheadView = std::make_unique<QQmlComponent>(qml.get(), QUrl(QStringLiteral("qrc:/qml/") + QLatin1String(MAIN_VIEW)),
                                                QQmlComponent::Asynchronous);
    if (aheadView->isLoading())
        connect(aheadView.get(), &QQmlComponent::statusChanged, this, &Engine::buildAhead);
    else
        buildAhead();
}

void Engine::buildAhead() {
    if (!aheadView || aheadView->isLoading() || aheadBuild) return;
    if (!aheadView->isReady()) {
        qWarning().noquote() << aheadView->errorString();
        return;
    }
    aheadBuild = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
    // Hidden until the game root has started.
    aheadBuild->setInitialProperties({{QStringLiteral("visible"), false}});
    aheadView->create(*aheadBuild);
}

void Engine::prepareFor(int ms) {
    QElapsedTimer spent;
    spent.start();
    // The fonts first, a face at a time, then the window's objects in what is left.
    while (!fontsToLoad.empty() && spent.elapsed() < ms) {
        Fonts::load(fontsToLoad.back());
        fontsToLoad.pop_back();
    }
    const int left = ms - static_cast<int>(spent.elapsed());
    if (qml && left > 0 && incubation.incubatingObjectCount() > 0) incubation.incubateFor(left);
}

bool Engine::windowPrepared() const {
    if (!fontsToLoad.empty()) return false;
    if (!aheadView) return true;
    if (aheadView->isLoading() || (aheadView->isReady() && !aheadBuild)) return false;
    // A window that could not be built ahead is built by loadWindow.
    if (!aheadBuild || aheadBuild->isError()) return true;
    if (aheadBuild->isLoading() || incubation.incubatingObjectCount() > 0) return false;
    auto* window = qobject_cast<QQuickWindow*>(aheadBuild->object());
    if (!window) return true;
    // The screens' loaders load their views asynchronously: first compiled on the loader thread, then
    // made in slices. All of it is done before the game root starts, so that nothing later waits on a
    // compile still running.
    QList<QQuickItem*> level = window->contentItem()->childItems();
    while (!level.isEmpty()) {
        QList<QQuickItem*> below;
        for (QQuickItem* item : level) {
            if (screenManager.isAhead(item->objectName().toStdString())) {
                const auto status = static_cast<LoaderStatus>(item->property("status").toInt());
                if (status != LoaderStatus::Ready && status != LoaderStatus::Error) return false;
                continue;
            }
            below += item->childItems();
        }
        level = below;
    }
    return true;
}

bool Engine::loadWindow(const char* view) {
    if (!qml) createQmlEngine();
    if (aheadBuild && aheadBuild->isReady() && view == std::string_view(MAIN_VIEW)) {
        aheadWindow.reset(aheadBuild->object());
        auto* window = qobject_cast<QQuickWindow*>(aheadWindow.get());
        if (!window) return false;
        adoptWindow(window);
        window->setVisible(true);
        return true;
    }
    qml->load(QUrl(QStringLiteral("qrc:/qml/") + QLatin1String(view)));
    if (qml->rootObjects().isEmpty()) return false;
    auto* window = qobject_cast<QQuickWindow*>(qml->rootObjects().constFirst());
    if (!window) return false;
    adoptWindow(window);
    return true;
}

void Engine::adoptWindow(QQuickWindow* window) {
    win = window;
    win->installEventFilter(this);
    connect(win, &QWindow::widthChanged, this, &Engine::updateScale);
    connect(win, &QWindow::heightChanged, this, &Engine::updateScale);
    connect(win, &QQuickWindow::beforeSynchronizing, this, [this] { renderTimer.start(); }, Qt::DirectConnection);
    connect(
        win, &QQuickWindow::afterRendering, this,
        [this] {
            if (!renderTimer.isValid()) return;
            renderNs += static_cast<std::uint64_t>(renderTimer.nsecsElapsed());
            ++renders;
        },
        Qt::DirectConnection);
    updateScale();
}

void Engine::run() {
    realTime.start();
    lastRealTime = 0;
    timer.start();
    // The first frame at once: the start screen's job need not wait for the timer.
    tick(0);
}

void Engine::tick(double dt) {
    QElapsedTimer spent;
    spent.start();
    clock += dt;
    ++frames;
    gameManager.threadManager.update();
    if (backPending) {
        // Cleared before the check, so a press during a save or load is dropped, not carried out
        // afterwards. Several releases between two frames count as one.
        backPending = false;
        if (!backBlocked || !backBlocked()) screenManager.back();
    }
    // Listeners may add or remove others while they run, so the ids are copied first. One removed
    // meanwhile is skipped by the lookup, and one added starts on the next frame.
    std::vector<int> ids;
    ids.reserve(listeners.size());
    for (const auto& [id, listener] : listeners) ids.push_back(id);
    for (const int id : ids) {
        const auto it = listeners.find(id);
        if (it != listeners.end()) it->second(dt);
    }
    // Actions queued while these run wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(endOfFrame);
    for (auto& action : due) action();
    // Earliest due time first. Each entry is erased before its action runs, so the action may call
    // wait() itself. With the clock at 10, a wait of 0 falls due at 10 and still runs in this
    // loop; an action that kept requeuing itself that way would never let it end.
    while (!timed.empty() && timed.begin()->first <= clock) {
        auto action = std::move(timed.begin()->second);
        timed.erase(timed.begin());
        action();
    }
    tickNs += static_cast<std::uint64_t>(spent.nsecsElapsed());
}

void Engine::waitFrame(std::function<void()> action) {
    // Empty functions are left out here because calling one in tick() would throw.
    if (action) endOfFrame.push_back(std::move(action));
}

void Engine::wait(double seconds, std::function<void()> action) {
    if (action) timed.emplace(clock + seconds, std::move(action));
}

int Engine::addFrameListener(std::function<void(double)> listener) {
    // Ids start at 0, rise and are not reused, so listeners run in the order they were added and a
    // negative number can stand for "none".
    listeners.emplace(nextListener, std::move(listener));
    return nextListener++;
}

void Engine::removeFrameListener(int id) { listeners.erase(id); }

void Engine::cycleTextScale() {
    const auto it = std::find(TEXT_SCALES.begin(), TEXT_SCALES.end(), textSize);
    // Wraps at the end of the list: 1.0, 1.15, 1.3, 1.5, 0.9 and back to 1.0. A size not in the
    // list also leads to the first.
    const auto next = (it == TEXT_SCALES.end() || it + 1 == TEXT_SCALES.end()) ? TEXT_SCALES.begin() : it + 1;
    setTextScale(*next);
}

void Engine::setTextScale(double value) {
    if (std::find(TEXT_SCALES.begin(), TEXT_SCALES.end(), value) == TEXT_SCALES.end()) return;
    textSize = value;
    prefs.setString("TextScale", QString::number(textSize).toStdString());
    emit scaleChanged();
}

bool Engine::controlPopupOpen() const {
    // Open drop-down lists and other control popups are the visible children of the window's overlay,
    // an item of the window's own beside the screens.
    if (!win) return false;
    for (QQuickItem* layer : win->contentItem()->childItems()) {
        // Matched by class name, since the overlay's class is not part of Qt's public headers.
        if (!layer->inherits("QQuickOverlay")) continue;
        const QList<QQuickItem*> children = layer->childItems();
        if (std::any_of(children.begin(), children.end(), [](const QQuickItem* item) { return item->isVisible(); }))
            return true;
    }
    return false;
}

void Engine::toggleHighContrast() {
    theme.setHighContrast(!theme.highContrast());
    prefs.setString("HighContrast", theme.highContrast() ? "true" : "false");
}

bool Engine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == win && event->type() == QEvent::Close && !closeGuard.allowClose()) {
        event->ignore();
        return true;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (watched == win && (press || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
            // The press closes an open drop-down on its own; its release must not go back as well.
            if (press) {
                backClosesPopup = controlPopupOpen();
                return false;
            }
            if (backClosesPopup) {
                backClosesPopup = false;
                return false;
            }
            pressBack();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Engine::updateScale() {
    if (!win) return;
    // The tighter dimension decides: 860 x 1050 gives min(2, 1.5) = 1.5, while 215 x 700 gives 0.5
    // and is raised to 0.6.
    const double next = std::clamp(std::min(win->width() / BASE_WIDTH, win->height() / BASE_HEIGHT), 0.6, 2.5);
    if (next == scale) return;
    scale = next;
    emit scaleChanged();
}

}  // namespace backlot
