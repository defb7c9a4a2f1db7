#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "ui/framework/CustomBehaviour.h"
#include "ui/cards/PagedCards.h"

namespace backlot {

class CardData;
class CardView;
class Movie;
class Person;

// "Current Movies": the player's movies in development, grouped by stage, five a page in each group, and
// their finished movies after them, each with its net result and verdict.
// Opened without a value it lists every stage and lets the player set release windows; opened with a
// person's identifier it lists only the movies that person would join, in the groups where they can
// be hired, each with a hire button that leads to the contract screen.
class CurrentMoviesScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::PagedCards* script READ scriptObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* casting READ castingObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* production READ productionObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* marketing READ marketingObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* release READ releaseObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* finished READ finishedObject CONSTANT)
    Q_PROPERTY(QString personName READ personName NOTIFY drawn)

public:
    static constexpr const char* HELP =
        "Here you can see all the movies you currently have in development.\n\n<b>Scripts:</b> Here you will see all "
        "scripts that are currently being written or are waiting for you to hire a writer. You can find writers by "
        "using the <i>Search</i> screen. Scripts take 3 weeks to write.\n\n<b>Casting:</b> Here you can see if you "
        "have hired a director and how many actors each movie still needs. You can find directors and actors using "
        "the <i>Search</i> screen. Once you have filled all open positions your movie will start filming.\n\n"
        "<b>Filming:</b> Filming length depends on movie runtime, but takes 4-6 weeks.\n\n<b>Marketing:</b> Once a "
        "movie is done filming it moves to marketing. Here you can set a movie's release date or tap the "
        "<i>Marketing</i> button to be taken to the marketing screen for this movie.\n\n<i>Note:</i> Marketing is "
        "the most important stage for box office success.  ";

    // The groups, by stage from Script (0) to Done (5); each keeps its page in the tab of its name.
    enum class Group : std::int32_t { Script = 0, Casting = 1, Production = 2, Marketing = 3, Release = 4, Finished = 5 };
    static constexpr std::size_t GROUP_COUNT = 6;
    static const std::array<const char*, GROUP_COUNT> GROUP_TABS;

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    void updateUI();
    void updateMoviePanel(Group type);
    void updateScriptCard(CardData& card, const Movie& movie);
    void updateCastingCard(CardData& card, const Movie& movie);
    void updateFilmingCard(CardData& card, const Movie& movie);
    void updateMarketingCard(CardView& card, const Movie& movie);
    void updateFinishedCard(CardData& card, const Movie& movie);
    // Asks for the weeks to wait before the movie's release.
    void setRelease(const Movie& movie, CardView& card);
    // The release prompt's "UPDATE".
    void updateRelease();

    const Person* getPerson() const { return person; }
    const std::vector<std::string>& getMovies(Group type) const { return movies[index(type)]; }
    PagedCards& getGroup(Group type) { return groups[index(type)]; }
    QString personName() const;

    PagedCards* scriptObject() { return &groups[0]; }
    PagedCards* castingObject() { return &groups[1]; }
    PagedCards* productionObject() { return &groups[2]; }
    PagedCards* marketingObject() { return &groups[3]; }
    PagedCards* releaseObject() { return &groups[4]; }
    PagedCards* finishedObject() { return &groups[5]; }

signals:
    void drawn();

private:
    static std::size_t index(Group type) { return static_cast<std::size_t>(type); }
    // The group's filler, then the tap that opens the movie.
    void fillCard(Group type, CardView& card, const Movie& movie);
    // The hire button, leading to the contract offer of `person` on the movie.
    void showHire(CardData& card, const Movie& movie, bool shown);

    // Nothing when opened without a value (or with an unknown person).
    Person* person = nullptr;
    // One list of movie IDs per group, in MovieManager::sort order.
    std::array<std::vector<std::string>, GROUP_COUNT> movies;
    std::array<PagedCards, GROUP_COUNT> groups{{
        {*this, GROUP_TABS[0], [this] { updateMoviePanel(Group::Script); }},
        {*this, GROUP_TABS[1], [this] { updateMoviePanel(Group::Casting); }},
        {*this, GROUP_TABS[2], [this] { updateMoviePanel(Group::Production); }},
        {*this, GROUP_TABS[3], [this] { updateMoviePanel(Group::Marketing); }},
        {*this, GROUP_TABS[4], [this] { updateMoviePanel(Group::Release); }},
        {*this, GROUP_TABS[5], [this] { updateMoviePanel(Group::Finished); }},
    }};
    // The movie and card whose release window is being edited.
    std::string releaseMovie;
    CardView* releaseCard = nullptr;
};

}  // namespace backlot
