#pragma once

#include <string>
#include <vector>

#include "ui/cards/PagedCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Movie;
class Person;

// "Actor", the page of one writer, director or actor (its value is the person's identifier): the
// career and ratings panels with the hire button, the filmography and the award nominations and wins,
// five cards a page each, and the dismissal from one of the player's movies that has not started
// shooting yet.
class ActorScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(bool known READ isKnown NOTIFY personChanged)
    Q_PROPERTY(backlot::CardView* ratingPanel READ ratingPanelObject CONSTANT)
    Q_PROPERTY(backlot::CardView* infoPanel READ infoPanelObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* movieList READ movieListObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* awardList READ awardListObject CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Person:</b> Here you can see all of a person's ratings, as well as their full filmography and the awards "
        "they have won.\n\n<b>Hire:</b> If a person isn't retired and isn't currently busy, there will be a "
        "<b>Hire:</b> button under their ratings. Actors are considered busy if they are currently filming another "
        "movie or finished filming in the past 3 weeks.\n\n<b>Content:</b> It's a good idea to make sure that the "
        "movie you are hiring them for fits their <b>Content</b> ratings, as this gives you a boost in review "
        "scores.\n\n<b>Chemistry:</b> It is also important that you match actors and directors based on "
        "<b>Chemistry</b>. If their colors match, they are a great fit, while if they have complementary colors, "
        "they are a bad fit.";
    static constexpr std::size_t PAGE_SIZE = 5;

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    void updateUI();
    void updateMovies();
    void updateAwards();
    // Asks before dismissing the person from `movie`; fire() carries it out.
    void firePerson(const Movie& movie);
    void fire();

    Person* getPerson() const { return person; }
    const std::vector<std::string>& getMovieIDs() const { return movies; }
    const std::vector<std::string>& getAwardIDs() const { return awards; }
    PagedCards& getMoviePages() { return moviePages; }
    PagedCards& getAwardPages() { return awardPages; }
    CardData& getRatingPanel() { return ratingPanel.data; }
    CardData& getInfoPanel() { return infoPanel.data; }

    bool isKnown() const { return person != nullptr; }
    CardView* ratingPanelObject() { return &ratingPanel; }
    CardView* infoPanelObject() { return &infoPanel; }
    PagedCards* movieListObject() { return &moviePages; }
    PagedCards* awardListObject() { return &awardPages; }

signals:
    void personChanged();

private:
    bool fillMovie(const std::string& movieID, CardData& card);

    Person* person = nullptr;
    // Copies of the person's lists: the movies in schedule order, the awards newest first.
    std::vector<std::string> movies;
    std::vector<std::string> awards;
    // The movie a pending dismissal is about, looked up again when it is confirmed.
    std::string fireMovie;
    CardView ratingPanel;
    CardView infoPanel;
    PagedCards moviePages{*this, "Movies", [this] { updateMovies(); }, PAGE_SIZE};
    PagedCards awardPages{*this, "Awards", [this] { updateAwards(); }, PAGE_SIZE};
};

}  // namespace backlot
