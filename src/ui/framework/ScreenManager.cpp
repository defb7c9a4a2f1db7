/*
 * Switches between the registered screens and keeps the history that the back key walks. Going
 * forward saves the closing screen's scroll, value and tabs in the top history entry, resets that
 * screen, pushes an entry for the target and sets it up. Going back pops entries and takes the
 * same path with `forward` off, passing the saved state to the target.
 */
#include "ui/framework/ScreenManager.h"

#include <QVariantMap>

#include "ui/framework/Engine.h"

namespace backlot {

ScreenManager::ScreenManager(Engine& engine) : engine(engine) {}

void ScreenManager::addScreen(const std::string& name, const QString& qmlFile, std::unique_ptr<CustomBehaviour> screen) {
    screen->setObjectName(QString::fromStdString(name));
    // A later registration under a taken name replaces the screen (tests swap in their own probes).
    for (Entry& entry : entries) {
        if (entry.name != name) continue;
        entry.qml = qmlFile;
        // The assignment destroys the replaced screen, so pointers that getScreen gave out for it
        // end here.
        entry.screen = std::move(screen);
        return;
    }
    entries.push_back({name, qmlFile, std::move(screen)});
}

// Makes the main menu current without running its init, updateScreen or opened.
void ScreenManager::initialize() {
    history.Clear();
    currentScreen = MAIN_MENU;
    currentValue.clear();
    updateHistory(MAIN_MENU);
    emit currentScreenChanged();
}

bool ScreenManager::openScreen(const std::string& screenName, const std::string& value) {
    return openScreen(screenName, 1, value, {}, true);
}

bool ScreenManager::openScreen(const std::string& screenName, double scrollPosition, const std::string& value,
                               const CustomBehaviour::Tabs& tabs, bool forward) {
    // Asking for what is already shown changes nothing, and open popups stay; the same screen with
    // another value is opened anew.
    if (screenName == currentScreen && value == currentValue) return false;
    CustomBehaviour* target = getScreen(screenName);
    // A screen without a view is skipped: navigation never fails.
    if (target == nullptr) return false;
    engine.popupManager.ClearPopupQueue();
    currentValue = value;
    // These two are roots: clearing before the save below means there is no entry to go back to.
    if (screenName == MAIN_MENU || screenName == MAIN_GAME) history.Clear();

    CustomBehaviour* closing = getScreen(currentScreen);
    if (closing != nullptr) {
        History* top = history.Peek();
        // On the way back the closing screen's entry is already popped and the top belongs to an
        // older screen, whose state must not be overwritten.
        if (top != nullptr && forward) {
            top->setScroll(closing->getScrollPosition());
            top->setValue(closing->getScreenValue());
            if (!closing->getTabs().empty()) top->setTabs(closing->getTabs());
        }
        // Cleared before the target is set up, so that reopening the same screen with another value
        // keeps the new value.
        closing->resetScreen();
    }

    // The initial screen gets no entry, so it can't be returned to.
    if (screenName == INITIAL)
        history.Clear();
    else
        updateHistory(screenName);

    target->init();
    target->updateScreen(value);
    target->updateTabs(tabs);
    target->setScrollPosition(scrollPosition);

    // Changed only now, because the closing screen was looked up by the old name.
    currentScreen = screenName;
    emit currentScreenChanged();
    // Put off to the end of the frame, after the change has been signalled.
    engine.waitFrame([target] { target->opened(); });
    return true;
}

void ScreenManager::back(const std::string& screen) {
    PopupManager& popups = engine.popupManager;
    if (Popup* popup = popups.GetPopup(); popup != nullptr && screen.empty()) {
        // Back presses the first button of a popup with one or two buttons. With another number
        // the popup stays, but the key is still used up.
        if (const std::size_t buttons = popup->buttonCount(); buttons == 1 || buttons == 2) popup->press(0);
        return;
    }
    if (currentScreen == MAIN_GAME) {
        popups.ShowPopup(
            "Warning", "Warn", "Are you sure you want to go back to the main menu? Any unsaved progress will be lost",
            {"CANCEL", "LEAVE"}, [&popups] { popups.ClearPopupQueue(); }, [this] { openScreen(MAIN_MENU); });
        // Enter keeps the game: leaving takes a deliberate choice.
        if (Popup* warning = popups.lastPopup()) warning->setFocusButton(0);
        return;
    }
    // A single entry is the current screen itself, with nothing behind it.
    if (history.Count() <= 1) return;
    history.Pop();
    // From menu, A, B: the pop above drops B, this one takes A, and opening A pushes it again,
    // leaving menu, A. With a screen name given, entries in between are dropped until that screen
    // or the main game turns up.
    while (auto entry = history.Pop()) {
        if (screen.empty() || entry->screen == MAIN_GAME || entry->screen == screen) {
            back(*entry);
            return;
        }
    }
}

void ScreenManager::back(const History& entry) { openScreen(entry.screen, entry.scroll, entry.value, entry.tabs, false); }

CustomBehaviour* ScreenManager::getScreen(const std::string& name) const {
    for (const Entry& entry : entries)
        if (entry.name == name) return entry.screen.get();
    return nullptr;
}

// Starts with default state; the real scroll, value and tabs are filled in when the screen is left
// going forward.
void ScreenManager::updateHistory(const std::string& screen) { history.Push(History{screen, {}, 1, {}}); }

QVariantList ScreenManager::screenList() const {
    QVariantList list;
    for (const Entry& entry : entries) {
        QVariantMap item;
        item.insert(QStringLiteral("name"), QString::fromStdString(entry.name));
        item.insert(QStringLiteral("qml"), QStringLiteral("qrc:/qml/") + entry.qml);
        // Stored as a plain QObject pointer, a type QML can use directly; the entry keeps
        // ownership.
        item.insert(QStringLiteral("controller"), QVariant::fromValue(static_cast<QObject*>(entry.screen.get())));
        item.insert(QStringLiteral("ahead"), isAhead(entry.name));
        list.push_back(item);
    }
    return list;
}

}  // namespace backlot
