#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "movies/Movie.h"
#include "simulation/MarketWeek.h"

namespace backlot {

class Franchise;
class GameManager;
class SaveWriter;
class Studio;

// The registry of every movie of the game, and of those still in production or in theaters.
class MovieManager {
public:
    // The most roles a script may have.
    static constexpr std::int32_t MAX_CHARACTERS = 5;

    explicit MovieManager(GameManager& gameManager) : gameManager(gameManager) {}
    MovieManager(const MovieManager&) = delete;
    MovieManager& operator=(const MovieManager&) = delete;

    void clearMovies();
    // A new movie with defaults and this name, registered and active; nullptr if registering fails.
    Movie* createMovie(const std::string& name);
    // An empty ID is replaced by a fresh one; false (and the movie dropped) when the ID is taken.
    bool addMovie(std::unique_ptr<Movie> movie);
    // A new script of the studio in the franchise, with one open cast slot per role, leads first.
    Movie* createScript(const std::string& name, Studio& studio, MovieType::Type type, MovieGenre::Genre genre,
                        MovieRating::Rating rating, MovieRuntime::Runtime runtime, MovieArc::Arc arc,
                        Franchise& franchise, std::vector<Cast::Role> roles);
    Movie* getMovie(const std::string& movieID) const;
    // Whether the movie opened its franchise: no other film of the franchise was released before it.
    bool opensFranchise(const Movie& movie) const;

    // One saved line per movie, in registry order.
    std::vector<std::string> output() const;
    // The same lines, each with its line feed, appended to `out` ...
    void output(SaveWriter& out) const;
    // ... and those of the movies from place `first` up to (not including) `last` in registry order.
    void output(SaveWriter& out, std::size_t first, std::size_t last) const;
    // One movie per line, added in order (those not Done also become active); stops with false at the
    // first line that fails to read or whose id is taken (movies added before stay).
    bool loadMovies(const std::vector<std::string_view>& lines);
    // The same for movies already read from their lines (RecordLoader); a missing one is a line that
    // failed to read, and so is a movie holding more than its stage allows (Movie::fitsStage).
    bool addLoaded(std::vector<std::unique_ptr<Movie>> movies);
    // Clears the registry and loads the default movies of a new game.
    bool loadDefault();
    void addActiveMovie(const Movie& movie) { activeMovies.insert(movie.movieID); }
    // The movie leaves the active movies, and its studio's open movies once it commits no cash.
    void removeActiveMovie(const Movie& movie);
    // The movies whose release week falls in `year` (Helper::getYear), at any stage, in registry order:
    // the active ones and the finished ones of that year, without walking the whole history.
    std::vector<Movie*> releasedIn(std::int32_t year) const;

    // The status line of a movie card: "Writing", "Releases in 3 weeks", "Week 5, Year 2" ...
    static std::string getMovieInfoStr(const Movie& movie);

    // Weeks until release -> movie IDs: 0 holds the movies in theaters (always present), k > 0 the
    // scheduled movies releasing in k weeks. Each list is in `sort` order.
    std::map<std::int32_t, std::vector<std::string>> getScheduledReleases() const;
    // Orders movie IDs for the screens: by stage, then by a per-stage rule, then by name. Unknown IDs go last.
    void sort(std::vector<std::string>& movies) const;
    // Negative when a comes first, positive when b does, 0 for a tie.
    static int compare(const Movie& a, const Movie& b);

    // Moves the movie, its whole franchise and its awards to the buyer, who pays the seller `cost`.
    void buyMovie(Movie& movie, Studio& buyer, double cost);

    // Owns every movie ever created or loaded, in insertion order.
    tsl::ordered_map<std::string, std::unique_ptr<Movie>> allMovies;
    // IDs of the movies not yet Done, in the order the weekly simulation walks them.
    tsl::ordered_set<std::string> activeMovies;
    // The weeks of box office, oldest first (see MarketWeek); saved beside the save with the causes.
    std::vector<MarketWeek> marketWeeks;
    // The week of `week`, or nullptr when it was not recorded.
    const MarketWeek* getMarketWeek(std::int32_t week) const;

private:
    // Derived, not saved: the movies that left the active movies or were added finished, by the year of
    // their release week; kept by addMovie, removeActiveMovie and clearMovies. With the active movies it
    // holds every movie of a year.
    std::map<std::int32_t, std::vector<Movie*>> finishedByYear;
    void addFinished(Movie& movie);

    GameManager& gameManager;
};

}  // namespace backlot
