/*
 * Gives QML its singletons by handing out objects that already exist in the engine instead of
 * creating new ones. Each create function finds the engine through the QML engine's parent and
 * returns the engine itself or one of its members, marked as owned by C++.
 */
#include "ui/framework/QmlTypes.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace backlot {

namespace {

// The engine owns these objects; QML only borrows them.
template <typename T>
T* borrowed(T& object) {
    // QML takes ownership of an object from a singleton factory unless told otherwise. The
    // managers are plain members of the engine, so a delete from the QML side would corrupt
    // memory.
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return &object;
}

// The window's engine is the parent of the QML engine it creates.
Engine& engineOf(QQmlEngine* qml) { return *qobject_cast<Engine*>(qml->parent()); }

}  // namespace

// Needs a QML engine whose parent is the Engine; the cast's result is used without a check.
Engine* GameSingleton::create(QQmlEngine* qml, QJSEngine*) {
    Engine& engine = engineOf(qml);
    return borrowed(engine);
}

Theme* ThemeSingleton::create(QQmlEngine* qml, QJSEngine*) {
    Engine& engine = engineOf(qml);
    return borrowed(engine.theme);
}

ScreenManager* ScreenManagerSingleton::create(QQmlEngine* qml, QJSEngine*) {
    Engine& engine = engineOf(qml);
    return borrowed(engine.screenManager);
}

PopupManager* PopupManagerSingleton::create(QQmlEngine* qml, QJSEngine*) {
    Engine& engine = engineOf(qml);
    return borrowed(engine.popupManager);
}

UIManager* UIManagerSingleton::create(QQmlEngine* qml, QJSEngine*) {
    Engine& engine = engineOf(qml);
    return borrowed(engine.uiManager);
}

Confetti* ConfettiSingleton::create(QQmlEngine* qml, QJSEngine*) {
    Engine& engine = engineOf(qml);
    return borrowed(engine.confetti);
}

PlaySettings* PlaySettingsSingleton::create(QQmlEngine* qml, QJSEngine*) {
    Engine& engine = engineOf(qml);
    return borrowed(engine.playSettings);
}

}  // namespace backlot
