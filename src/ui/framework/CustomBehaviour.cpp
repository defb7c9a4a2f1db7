/*
 * Gives screens their shared state and header actions, with popups and navigation delegated to the
 * engine's managers. Opening a screen runs init(), which sets defaults once and calls reset() each
 * time, and then sends the stored scroll position to the view. The date half turns the week of the
 * year into waiting times through a table, and the information popup shows them sorted.
 */
#include "ui/framework/CustomBehaviour.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "ui/cards/CardView.h"
#include "ui/framework/Engine.h"
#include "ui/popups/GeneralInfoPanel.h"

namespace backlot {

CustomBehaviour::CustomBehaviour(Engine& engine) : engine(engine) {}

void CustomBehaviour::init() {
    // Tabs and the screen value are emptied on the first call only, so what a screen stores later
    // survives reopening. The default back action is set here too and replaces one set earlier, so
    // a screen's own callback has to come after this.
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
    // Without a new popup the function must end here, because lastPopup() would not be the one
    // meant for the panel.
    if (!popups.ShowPopup("Info", "General Information", "", {"OK"}, [&popups] { popups.ClearPopupQueue(); })) return;
    updateWeeksUntil();
    auto* view = new CardView;
    GeneralInfoPanel::update(engine, weeksUntil, *view);
    // The popup just queued is the last one.
    popups.lastPopup()->setPanel(QStringLiteral("InfoPanel.qml"), view);
}

void CustomBehaviour::openHelpOnce(const std::string& key) {
    if (!engine.gameManager.gameInfo.checkHelpScreen(key)) openHelp();
}

void CustomBehaviour::setHelp(const std::string& text) {
    if (text == helpStr) return;
    helpStr = text;
    emit helpChanged();
}

void CustomBehaviour::waitFrame(std::function<void()> action) { engine.waitFrame(std::move(action)); }

void CustomBehaviour::wait(double seconds, std::function<void()> action) { engine.wait(seconds, std::move(action)); }

// Sets the live value at once instead of waiting for the view's report, so getScrollPosition()
// already agrees. The stored scrollPosition stays as it was.
void CustomBehaviour::resetScroll(double position) {
    liveScroll = position;
    emit scrollRequested(position);
}

double CustomBehaviour::getTab(const std::string& name) const {
    // A lookup with find() keeps reading from creating entries; a name that was never set reads 0.
    const auto it = screenTabs.find(name);
    return it == screenTabs.end() ? 0 : it->second;
}

void CustomBehaviour::resetScreen() {
    screenTabs.clear();
    screenValue.clear();
}

void CustomBehaviour::markSpacerAdded() {
    if (addedSpacer) return;
    addedSpacer = true;
    emit spacerChanged();
}

const std::array<const char*, 12> CustomBehaviour::HOLIDAYS{
    "Winter", "President'sDay", "Spring", "Easter", "MemorialDay", "Summer", "IndependenceDay", "LaborDay",
    "Halloween", "Fall", "Thanksgiving", "Christmas"};

namespace {

// Up to week `last` of the year the result is `base` - w (or `base` itself when `fixed`).
struct Stretch {
    // Last week covered, inclusive.
    int last;
    int base;
    bool fixed;
};
// Stretches are tried in order and the first whose `last` is not below the week wins, so they must
// be sorted by `last`. Dates that need only two fill the third with {48, 0, true}, which is not
// reached because the second already runs to 48.
struct DateRule {
    const char* holiday;
    std::array<Stretch, 3> stretches;
};

// Single-week dates count to their next occurrence after this week (48 on their own week); seasons
// read 0 while they last and then count to their next start.
constexpr std::array<DateRule, 12> DATE_RULES{{
    {"Winter", {{{7, 1, true}, {48, 49, false}, {48, 0, true}}}},
    {"President'sDay", {{{6, 7, false}, {48, 55, false}, {48, 0, true}}}},
    {"Spring", {{{8, 9, false}, {12, 0, true}, {48, 57, false}}}},
    {"Easter", {{{13, 14, false}, {48, 62, false}, {48, 0, true}}}},
    {"MemorialDay", {{{19, 20, false}, {48, 68, false}, {48, 0, true}}}},
    {"Summer", {{{19, 20, false}, {29, 0, true}, {48, 68, false}}}},
    {"IndependenceDay", {{{24, 25, false}, {48, 73, false}, {48, 0, true}}}},
    {"LaborDay", {{{32, 33, false}, {48, 81, false}, {48, 0, true}}}},
    {"Halloween", {{{36, 37, false}, {39, 0, true}, {48, 85, false}}}},
    {"Fall", {{{38, 39, false}, {46, 0, true}, {48, 87, false}}}},
    {"Thanksgiving", {{{42, 43, false}, {48, 91, false}, {48, 0, true}}}},
    {"Christmas", {{{47, 48, false}, {48, 96, false}, {48, 0, true}}}},
}};
// Compares the sizes only: a key spelled differently in the two tables would still compile and
// read 0.
static_assert(DATE_RULES.size() == CustomBehaviour::HOLIDAYS.size());

}  // namespace

// Bases in a later stretch are 48 higher, one year on. Easter in week 10 lies in the stretch up to
// 13 and gives 14 - 10 = 4; in week 14 it gives 62 - 14 = 48.
std::int32_t CustomBehaviour::weeksUntilFrom(const std::string& holiday, int weekOfYear) {
    for (const DateRule& rule : DATE_RULES) {
        if (holiday != rule.holiday) continue;
        for (const Stretch& stretch : rule.stretches)
            if (weekOfYear <= stretch.last) return stretch.fixed ? stretch.base : stretch.base - weekOfYear;
        // Reached for weeks after 48.
        return 0;
    }
    return 0;
}

std::int32_t CustomBehaviour::getWeeksUntil(const std::string& holiday) const {
    // Reads through `engine`, since `gameManager` is null until init() has run.
    return weeksUntilFrom(holiday, Helper::getWeek(engine.gameManager.gameInfo.week));
}

std::string CustomBehaviour::getWeekString(std::int32_t weeks) {
    if (weeks == 0) return "This week";
    if (weeks == 1) return "Next week";
    // Negative counts have no wording and give an empty string.
    if (weeks < 0) return {};
    return "In " + std::to_string(weeks) + " week";
}

void CustomBehaviour::updateWeeksUntil() {
    weeksUntil.clear();
    for (const char* holiday : HOLIDAYS) weeksUntil.push_back({holiday, getWeeksUntil(holiday)});
    // Stability keeps ties in HOLIDAYS order: in week 15 MemorialDay and Summer both read 5, and
    // MemorialDay stays first.
    std::stable_sort(weeksUntil.begin(), weeksUntil.end(),
                     [](const WeeksUntil& a, const WeeksUntil& b) { return a.weeksUntil < b.weeksUntil; });
}

void CustomBehaviour::pressBack() {
    // The action is empty before init(), and calling an empty std::function throws.
    if (backAction) backAction();
}

void CustomBehaviour::pressHome() { engine.screenManager.openScreen("Main Game"); }

}  // namespace backlot
