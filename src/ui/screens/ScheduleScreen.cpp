/*
 * Fills the release calendar from one map of weeks to movie IDs, which initialize() fetches from
 * the movie manager on every open. Week 0 goes to the list of movies in theaters, the later weeks
 * become the buttons of the strip, and the movies of the chosen week fill the second list. The
 * chosen week is kept in a tab, not in a member, so updateWeeksUI() has to run before
 * updateUpcomingUI(): on a fresh open it is the one that picks the week.
 */
#include "ui/screens/ScheduleScreen.h"

#include <QVariantMap>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "ui/cards/ListCards.h"
#include "ui/cards/MovieCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"

namespace backlot {

namespace {

const std::string WEEK_TAB = "ReleaseWeek";
// The value kept in the history, so that a return keeps the chosen week and the pages.
const std::string RETURNING = "Clear";

}  // namespace

void ScheduleScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Schedule");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void ScheduleScreen::initialize() {
    // A fresh open from the main game screen starts on the nearest week and the first pages.
    if (getScreenValue().empty()) {
        removeTab(CURRENT_TAB);
        removeTab(WEEK_TAB);
        removeTab(WEEK_PAGE_TAB);
    }
    schedule = engine.gameManager.movieManager.getScheduledReleases();
    updateScreen(RETURNING);
    updateUI();
    CustomBehaviour::reset();
}

void ScheduleScreen::updateUI() {
    updateCurrentUI();
    updateWeeksUI();
    updateUpcomingUI();
}

void ScheduleScreen::addCallback(CardData& card, std::function<void()> callback) {
    card.setHandler("Card", std::move(callback));
}

void ScheduleScreen::updateReleaseCard(CardData& card, const Movie& movie) {
    GameManager& gm = engine.gameManager;
    MovieCards::replaceIcon(card, movie.genre);
    card.set("Name", movie.getName());
    card.set("Info", MovieManager::getMovieInfoStr(movie));
    const Studio* studio = gm.studioManager.getStudio(movie.studioID);
    card.set("Company", studio ? studio->getName(gm) : "N/A");
    card.set("Week", std::to_string(Helper::getWeek(movie.releaseWeek)));
    // The last week in theaters counts as none left: weeksLeft 1 shows "NONE", weeksLeft 3 shows
    // "2".
    const int weeks = movie.weeksLeft - 1;
    card.set("WeeksLeft", weeks == 0 ? "NONE" : std::to_string(weeks));
    card.set("Score", MovieCards::scoreText(movie.review));
    card.set("Budget", Helper::formatMoney(movie.getBudget(gm)));
    // Before the first box office entry both money fields are hidden; the same test guards back(),
    // which needs at least one entry.
    const bool earning = !movie.boxOffice.empty();
    card.set("Weekly", earning ? Helper::formatMoney(movie.boxOffice.back().amount) : std::string());
    card.setVisible("Weekly", earning);
    card.set("BoxOffice", Helper::formatMoney(movie.totalBoxOffice()));
    card.setVisible("BoxOffice", earning);
}

void ScheduleScreen::updateCurrentUI() {
    MovieManager& registry = engine.gameManager.movieManager;
    current.update(schedule[0], [this, &registry](const std::string& id, CardView& view) {
        const Movie* movie = registry.getMovie(id);
        if (!movie) return false;
        updateReleaseCard(view.data, *movie);
        // The ID is captured by copy, because the tap comes after the reference passed to this
        // filler has ended.
        addCallback(view.data, [this, id] { engine.screenManager.openScreen("Movie", id); });
        return true;
    });
}

void ScheduleScreen::updateWeeksUI() {
    bool chosenNow = false;
    const auto& tabs = getTabs();
    // updateCurrentUI() has already created entry 0 through schedule[0], so a size above 1 means
    // that there is another week for upper_bound(0) to find.
    if (!tabs.contains(WEEK_TAB) && schedule.size() > 1) {
        updateTab(WEEK_TAB, schedule.upper_bound(0)->first);
        chosenNow = true;
    }
    const int chosen = static_cast<int>(getTab(WEEK_TAB));
    weekList.clear();
    for (const auto& [weeks, movies] : schedule) {
        if (weeks == 0) continue;
        QVariantMap button;
        button[QStringLiteral("weeks")] = weeks;
        button[QStringLiteral("label")] =
            weeks == 1 ? QStringLiteral("Next Week") : QStringLiteral("In %1 Weeks").arg(weeks);
        button[QStringLiteral("count")] =
            movies.size() == 1 ? QStringLiteral("1 Release") : QStringLiteral("%1 Releases").arg(movies.size());
        button[QStringLiteral("active")] = weeks == chosen;
        weekList.push_back(button);
    }
    emit weeksChanged();
    // A tap on a button sets the tab before this method runs, so the strip jumps back to its start
    // only when the week was picked here.
    if (chosenNow) emit weeksReset();
}

void ScheduleScreen::updateUpcomingUI() {
    static const std::vector<std::string> none;
    const auto& tabs = getTabs();
    // A week kept in the tab can have left the schedule since; the list is then empty.
    const auto found = tabs.contains(WEEK_TAB) ? schedule.find(static_cast<std::int32_t>(getTab(WEEK_TAB))) : schedule.end();
    const std::vector<std::string>& list = found != schedule.end() && found->first != 0 ? found->second : none;
    upcoming.update(list, ListCards::movies(engine));
}

void ScheduleScreen::chooseWeek(int weeks) {
    updateTab(WEEK_TAB, weeks);
    updateWeeksUI();
    updateUpcomingUI();
}

}  // namespace backlot
