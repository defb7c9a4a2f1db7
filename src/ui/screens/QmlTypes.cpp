#include "ui/screens/QmlTypes.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace backlot {

namespace {

// The engine owns these objects; QML only borrows them.
template <typename T>
T* borrowed(T* object) {
    if (object) QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

// The window's engine is the parent of the QML engine it creates; any other QML engine has none, and
// its views find no singletons.
Engine* engineOf(QQmlEngine* qml) { return qobject_cast<Engine*>(qml->parent()); }

// One of the engine's managers, by member.
template <auto Member>
auto* part(QQmlEngine* qml) {
    Engine* engine = engineOf(qml);
    return borrowed(engine ? &(engine->*Member) : nullptr);
}

}  // namespace

Engine* GameSingleton::create(QQmlEngine* qml, QJSEngine*) { return borrowed(engineOf(qml)); }

Theme* ThemeSingleton::create(QQmlEngine* qml, QJSEngine*) { return part<&Engine::theme>(qml); }

ScreenManager* ScreenManagerSingleton::create(QQmlEngine* qml, QJSEngine*) { return part<&Engine::screenManager>(qml); }

PopupManager* PopupManagerSingleton::create(QQmlEngine* qml, QJSEngine*) { return part<&Engine::popupManager>(qml); }

UIManager* UIManagerSingleton::create(QQmlEngine* qml, QJSEngine*) { return part<&Engine::uiManager>(qml); }

Confetti* ConfettiSingleton::create(QQmlEngine* qml, QJSEngine*) { return part<&Engine::confetti>(qml); }

PlaySettings* PlaySettingsSingleton::create(QQmlEngine* qml, QJSEngine*) { return part<&Engine::playSettings>(qml); }

}  // namespace backlot
