#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "people/Search.h"
#include "ui/cards/PagedCards.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class CardData;
class Movie;
class Person;

// "Search": every person and every movie of the game, each list driven by a filter popup and shown in
// pages of cards. Opened with "Writer", "Director" or "Actor" it lists the free people of that
// profession. The filters, the list on show and both pages are kept in the screen's tabs, and the
// name words in its value, so that they come back through the history.
class SearchScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(bool moviesShown READ moviesShown NOTIFY listChanged)
    Q_PROPERTY(backlot::PagedCards* peopleList READ peopleListObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* movieList READ movieListObject CONSTANT)
    Q_PROPERTY(QVariantMap personFilter READ personFilter NOTIFY filterChanged)
    Q_PROPERTY(QVariantMap movieFilter READ movieFilter NOTIFY filterChanged)
    Q_PROPERTY(bool hasLastFilters READ hasLastFilters NOTIFY filterChanged)
    // A hire search's film that the cards' fit is for ("" for none), and how many films wait for the hire.
    Q_PROPERTY(QString fitFilm READ fitFilm NOTIFY listChanged)
    Q_PROPERTY(int fitFilms READ fitFilmCount NOTIFY listChanged)
    // The cash the salaries asked are held against: "$75.00 M".
    Q_PROPERTY(QString fitCash READ fitCash NOTIFY listChanged)
    Q_PROPERTY(QVariantList personToggles READ personToggles CONSTANT)
    Q_PROPERTY(QVariantList movieToggles READ movieToggles CONSTANT)
    Q_PROPERTY(QStringList personSorts READ personSorts NOTIFY filterChanged)
    Q_PROPERTY(QStringList movieSorts READ movieSorts CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Search:</b> Here you can search through both people and movies. The filters will help you find the "
        "perfect writers, directors, and actors for your movies.";
    static constexpr std::size_t PAGE_SIZE = 7;

    // One on/off filter: its key, its button's caption and the group it is shown in.
    struct Toggle {
        std::string key;
        std::string label;
        std::string group;
    };
    using Values = std::map<std::string, double>;

    static const std::vector<Toggle>& personToggleList();
    static const std::vector<Toggle>& movieToggleList();
    // Every filter key with its default.
    static const Values& personDefaults();
    static const Values& movieDefaults();
    // Captions of the sort buttons, by sort key.
    static const std::vector<std::string> PERSON_SORTS;
    static const std::vector<std::string> MOVIE_SORTS;
    // The sort key of the fit sort, after the five people sorts; offered only on a hire search.
    static constexpr int FIT_SORT = 5;

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    // Defaults, then the values kept in the tabs, then all of them written back to the tabs.
    void initValues();
    void filterPeople(bool closePopup);
    void filterMovies(bool closePopup);
    void updateUI();
    void updatePeople();
    void updateMovies();

    // The filter popups and their controls (the popup's panel calls these).
    void openPeoplePopup();
    void openMoviesPopup();
    void updatePersonFilterUI() { emit filterChanged(); }
    void updateMoviesFilterUI() { emit filterChanged(); }
    Q_INVOKABLE void press(const QString& button);
    // Flips an on/off filter of either list between 1 and 0.
    Q_INVOKABLE void toggle(const QString& key);
    // A sort or order button: "person_sort", "person_order", "movie_sort" or "movie_order".
    Q_INVOKABLE void choose(const QString& key, int value);
    Q_INVOKABLE void setPersonName(const QString& text);
    Q_INVOKABLE void setMovieName(const QString& text);
    // An overall or cost field ("minOverall", "maxOverall", "minCost", "maxCost") whose editing ended.
    Q_INVOKABLE void updateRange(const QString& key, const QString& text);

    double personValue(const std::string& key) const;
    double movieValue(const std::string& key) const;
    const std::string& getPersonName() const { return personName; }
    const std::string& getMovieName() const { return movieName; }
    const std::vector<Search::SearchPerson>& getPeople() const { return people; }
    const std::vector<Search::SearchMovie>& getMovies() const { return movies; }
    PagedCards& getPeoplePages() { return peoplePages; }
    PagedCards& getMoviePages() { return moviePages; }

    bool moviesShown() const { return getTab("search") != 0; }
    PagedCards* peopleListObject() { return &peoplePages; }
    PagedCards* movieListObject() { return &moviePages; }
    QVariantMap personFilter() const;
    QVariantMap movieFilter() const;
    // A hire search ("Hire ..." task) of a profession whose filters were set on an earlier hire.
    bool hasLastFilters() const { return lastFilters.contains(hireProfession); }
    // "Last filters": the filters (name included) last searched with on a hire of this profession.
    void useLastFilters();
    // The film a hire search's cards show the fit for; none on a plain search or with no film waiting.
    const Movie* getFitFilm() const;
    QString fitFilm() const;
    int fitFilmCount() const { return static_cast<int>(fitFilms.size()); }
    QString fitCash() const;
    // "Next movie": the fit of the next film waiting for this hire.
    void nextFitFilm();
    QVariantList personToggles() const;
    QVariantList movieToggles() const;
    QStringList personSorts() const;
    QStringList movieSorts() const;

signals:
    void listChanged();
    void filterChanged();

private:
    // Stores a filter value in its map and in the tabs.
    void store(Values& values, const std::string& key, double value);
    void updateScreenValue();
    void fillPerson(const Search::SearchPerson& result, CardData& card);
    void fillFit(const Person& person, CardData& card);
    bool personFlag(const std::string& key) const { return personValue(key) == 1; }
    bool movieFlag(const std::string& key) const { return movieValue(key) == 1; }

    std::string personName;
    Values personValues;
    // The profession of a hire search, empty for a plain one; and per profession the name and filters
    // its last hire searched with (kept while the window is open).
    std::string hireProfession;
    std::map<std::string, std::pair<std::string, Values>> lastFilters;
    // The player's films waiting for the hire, the one shown by the tab "Film".
    std::vector<const Movie*> fitFilms;
    std::string movieName;
    Values movieValues;
    std::vector<Search::SearchMovie> movies;
    std::vector<Search::SearchPerson> people;
    PagedCards peoplePages{*this, "People", [this] { updatePeople(); }, PAGE_SIZE};
    PagedCards moviePages{*this, "Movies", [this] { updateMovies(); }, PAGE_SIZE};
};

}  // namespace backlot
