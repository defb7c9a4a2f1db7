#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backlot {

class SaveWriter;
class GameManager;

// A named series of movies owned by one studio. Every movie belongs to exactly one franchise; the first
// entry of `movies` is the film that opened the series.
class Franchise {
public:
    static constexpr int DEFAULT_POPULARITY = 10;

    Franchise() { initiate(); }
    void initiate();

    void setID(std::string id) { franchiseID = std::move(id); }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    void setStudioID(std::string id) { studioID = std::move(id); }
    void setPopularity(int value) { popularity = value; }
    // Both append without a duplicate check.
    void addMovie(const std::string& movieID) { movies.push_back(movieID); }
    void addAward(const std::string& awardID) { awards.push_back(awardID); }

    // Movies of the franchise that exist in the movie registry and are in Release or Done.
    int getReleases(GameManager& gameManager) const;
    // Sum of the existing movies' total box office, rounded to three decimals.
    double getTotalBoxOffice(GameManager& gameManager) const;

    // Saved form: id, studio id, name, popularity.
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    // Reads the saved fields and clears the movies and awards.
    bool load(std::string_view line);

    std::string franchiseID;
    std::string studioID;
    int popularity = DEFAULT_POPULARITY;  // 0 to 100; only the weekly simulation changes it
    std::string name;
    // Derived, not saved: rebuilt after a load from the movies' franchise ids and the award records.
    std::vector<std::string> movies;
    std::vector<std::string> awards;
    bool initiated = false;
};

}  // namespace backlot
