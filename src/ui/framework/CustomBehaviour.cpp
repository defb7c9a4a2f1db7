/*
 * Gives screen controllers their shared opening steps, header actions and navigation memory.
 * opened() runs init(), which sets defaults on the first call and resets the spacer on each one,
 * and then sends the stored scroll position to the view. Help, popups and delayed actions are
 * passed on to the engine's managers. The upcoming dates are rebuilt when the info popup opens.
 */
#include "ui/framework/CustomBehaviour.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"
#include "ui/framework/GeneralInfoPanel.h"

namespace backlot {

CustomBehaviour::CustomBehaviour(Engine& engine) : engine(engine) {}

void CustomBehaviour::init() {
    // Runs on the first opening only. gameManager is null until then, and a back callback, tab or
    // screen value set earlier is replaced here.
    if (!initiated) {
        gameManager = &engine.gameManager;
        backAction = [this] { engine.screenManager.back(); };
        screenTabs.clear();
        screenValue.clear();
        weeksUntil.clear();
        initiated = true;
    }
    reset();
}

void CustomBehaviour::reset() { engine.uiManager.addSpacer(*this); }

void CustomBehaviour::opened() {
    init();
    resetScroll(scrollPosition);
}

void CustomBehaviour::openHelp() {
    if (helpStr.empty()) return;
    PopupManager& popups = engine.popupManager;
    popups.ShowPopup("Help", "Help", helpStr, {"OK"}, [&popups] { popups.ClearPopupQueue(); });
}

void CustomBehaviour::infoPopup() {
    PopupManager& popups = engine.popupManager;
    // The panel's view is created only after the popup has been accepted, so a refusal leaves no
    // object without an owner.
    if (!popups.ShowPopup("Info", "General Information", "", {"OK"}, [&popups] { popups.ClearPopupQueue(); })) return;
    // Must come before the panel is filled, which is given these rows.
    updateWeeksUntil();
    auto* view = new CardView;
    GeneralInfoPanel::update(engine, weeksUntil, *view);
    // The popup just queued is the last one; the panel goes with it.
    Popup* popup = popups.lastPopup();
    // The popup becomes the parent and deletes the view along with itself.
    view->setParent(popup);
    popup->setPanel(QStringLiteral("InfoPanel.qml"), view);
}

void CustomBehaviour::openHelpOnce(const std::string& key) {
    if (!engine.gameManager.gameInfo.checkHelpScreen(key)) openHelp();
}

void CustomBehaviour::setHelp(const std::string& text) {
    // Setting the same text again on each opening sends no signal to the bindings.
    if (text == helpStr) return;
    helpStr = text;
    emit helpChanged();
}

void CustomBehaviour::waitFrame(std::function<void()> action) { engine.waitFrame(std::move(action)); }

void CustomBehaviour::wait(double seconds, std::function<void()> action) { engine.wait(seconds, std::move(action)); }

// Sets the live position at once, so that getScrollPosition() is right even before the view
// reports back. The stored position is left alone.
void CustomBehaviour::resetScroll(double position) {
    liveScroll = position;
    emit scrollRequested(position);
}

// A tab never stored reads as 0, just like one stored as 0, and the lookup adds no entry.
double CustomBehaviour::getTab(const std::string& name) const {
    const auto it = screenTabs.find(name);
    return it == screenTabs.end() ? 0 : it->second;
}

// Forgets the tabs and the screen value but keeps both scroll positions.
void CustomBehaviour::resetScreen() {
    screenTabs.clear();
    screenValue.clear();
}

// One-way: the flag is never cleared, so later calls from reset() cannot signal a second spacer.
void CustomBehaviour::markSpacerAdded() {
    if (addedSpacer) return;
    addedSpacer = true;
    emit spacerChanged();
}

// An unknown key gives 0, which callers cannot tell from a holiday that is on now.
std::int32_t CustomBehaviour::weeksUntilFrom(const std::string& holiday, int weekOfYear) {
    const CalendarDate* date = Calendar::find(holiday);
    return date ? Calendar::weeksUntil(*date, weekOfYear) : 0;
}

std::int32_t CustomBehaviour::getWeeksUntil(const std::string& holiday) const {
    return weeksUntilFrom(holiday, Helper::getWeek(engine.gameManager.gameInfo.week));
}

std::string CustomBehaviour::getWeekString(std::int32_t weeks) {
    if (weeks == 0) return "This week";
    if (weeks == 1) return "Next week";
    if (weeks < 0) return {};
    return "In " + std::to_string(weeks) + " week";
}

void CustomBehaviour::updateWeeksUntil() {
    weeksUntil.clear();
    for (const CalendarDate& date : Calendar::DATES) weeksUntil.push_back({date.key, getWeeksUntil(date.key)});
    // Dates equally far away keep their order from Calendar::DATES.
    std::stable_sort(weeksUntil.begin(), weeksUntil.end(),
                     [](const WeeksUntil& a, const WeeksUntil& b) { return a.weeksUntil < b.weeksUntil; });
}

void CustomBehaviour::pressBack() {
    // Empty before the first init(), or when a screen has set an empty callback; the button then
    // does nothing.
    if (backAction) backAction();
}

void CustomBehaviour::pressHome() { engine.screenManager.openScreen("Main Game"); }

}  // namespace backlot
