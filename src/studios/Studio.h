#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studios/StudioLogo.h"

namespace backlot {

class SaveWriter;
class GameManager;
class Movie;

// A studio: the player's, a rival, or one of the two pools ("SPEC" spec scripts, "FEST" festival films).
class Studio {
public:
    Studio() { initiate(); }
    void initiate();
    void create(GameManager& gameManager);
    void create(GameManager& gameManager, const StudioLogo& newLogo);

    void setID(std::string id) { studioID = std::move(id); }
    void setCash(double value) { cash = value; }
    void setPrestige(int value) { prestige = value; }
    void updateLogo(const StudioLogo& value) { logo = value; }

    // A movie joins the studio's list; `open` false keeps it out of openMovies (a finished movie that commits
    // no cash).
    void addMovie(const std::string& movieID, bool open = true);
    void addFranchise(const std::string& franchiseID) { franchises.push_back(franchiseID); }
    void addAward(const std::string& awardID) { awards.push_back(awardID); }
    void removeMovie(const std::string& movieID);
    void clearMovies();
    // Called when one of the studio's movies leaves the active movies: it leaves openMovies unless it still
    // commits cash.
    void closeMovie(GameManager& gameManager, const Movie& movie);
    void removeFranchise(const std::string& franchiseID) { removeFirst(franchises, franchiseID); }
    void removeAward(const std::string& awardID) { removeFirst(awards, awardID); }

    // The logo's name, a blank and its surname word ("Studios" when the surname index is outside the list).
    std::string getName(GameManager& gameManager) const;
    // The cash not yet committed: cash less the unspent part of the target budget of every existing movie
    // that is in neither Marketing nor Release. Overspending gives nothing back; the result may be negative.
    double getSpendableCash(GameManager& gameManager) const;
    // Whether the weekly rules must still read the movie: it is unfinished (not Done, or Done and still in
    // theaters for its last gross), or finished with unspent target budget that still counts against cash.
    static bool isOpen(GameManager& gameManager, const Movie& movie);
    // Movies of the studio that exist in the movie registry and are in Release or Done.
    int getReleases(GameManager& gameManager) const;
    // Sum of the existing movies' total box office, rounded to three decimals.
    double getTotalBoxOffice(GameManager& gameManager) const;

    // Saved form: id, logo group, cash, prestige.
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    // Reads the saved fields and clears the movies, franchises and awards.
    bool load(std::string_view line);

    std::string studioID;
    StudioLogo logo;
    // Derived, not saved: rebuilt after a load from the movies', franchises' and awards' studio ids.
    std::vector<std::string> movies;
    std::vector<std::string> franchises;
    std::vector<std::string> awards;
    // Derived, not saved: the movies of `movies` that are open (see isOpen), in the same order, so the
    // weekly rules skip the studio's finished history. Kept in step by addMovie, removeMovie and closeMovie;
    // rebuilt after a load by SaveManager::updateMovies.
    std::vector<std::string> openMovies;
    double cash = 0;
    int prestige = 0;
    bool initiated = false;

private:
    static void removeFirst(std::vector<std::string>& list, const std::string& id);
};

}  // namespace backlot
