#pragma once

#include <QVariantList>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/framework/CustomBehaviour.h"
#include "ui/cards/PagedCards.h"

namespace backlot {

class CardData;
class Movie;

// "Movie Schedule": the release calendar of every studio. The movies now in theaters, a strip of the
// coming weeks that have releases, and the movies releasing in the chosen week.
class ScheduleScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::PagedCards* current READ currentObject CONSTANT)
    Q_PROPERTY(QVariantList weeks READ weekButtons NOTIFY weeksChanged)
    Q_PROPERTY(backlot::PagedCards* upcoming READ upcomingObject CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Current Releases:</b> Here you can see all movies that are currently in theaters, as well as their "
        "performance in the last week and total box office haul.\n\n<i>Note:</i> All movies stay in theaters for 6 "
        "weeks.\n\n<b>Upcoming Releases:</b> Here you can sort through upcoming weeks and see what movies are "
        "releasing when. All movies with set release dates show up here.\n\n<i>Hint:</i> It is a good idea to set "
        "your movie release date to a week when there isn't much competition. You can change your date anytime "
        "before release, while once an AI studio sets their date it is set in stone.";

    // The tabs keeping the pages of the two lists.
    static constexpr const char* CURRENT_TAB = "CurrentRelease";
    static constexpr const char* WEEK_PAGE_TAB = "ReleaseWeekTab";

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    void updateUI();
    void updateCurrentUI();
    void updateWeeksUI();
    void updateUpcomingUI();
    // Replaces the card's tap handler.
    static void addCallback(CardData& card, std::function<void()> callback);
    // A button of the weeks strip: shows the releases `weeks` weeks from now.
    Q_INVOKABLE void chooseWeek(int weeks);
    // The card of a movie now in theaters.
    void updateReleaseCard(CardData& card, const Movie& movie);

    const std::map<std::int32_t, std::vector<std::string>>& getSchedule() const { return schedule; }
    PagedCards& getCurrent() { return current; }
    PagedCards& getUpcoming() { return upcoming; }
    // One {weeks, label, count, active} per week with releases, nearest first.
    QVariantList weekButtons() const { return weekList; }

    PagedCards* currentObject() { return &current; }
    PagedCards* upcomingObject() { return &upcoming; }

signals:
    void weeksChanged();
    // Asks the view to scroll the weeks strip back to its start.
    void weeksReset();

private:
    // Weeks until release -> movie IDs; 0 holds the movies in theaters.
    std::map<std::int32_t, std::vector<std::string>> schedule;
    PagedCards current{*this, CURRENT_TAB, [this] { updateCurrentUI(); }};
    QVariantList weekList;
    PagedCards upcoming{*this, WEEK_PAGE_TAB, [this] { updateUpcomingUI(); }};
};

}  // namespace backlot
