#pragma once

#include <string>
#include <vector>

namespace backlot {

class GameManager;
class Movie;
class Person;

// Filters and sorts the people and the movies of the game. Results carry the values they were sorted
// on so that a screen can show them without computing them again.
struct Search {
    struct SearchPerson {
        Person* person = nullptr;
        int overall = 0;
        double earnings = 0;
        double cost = 0;
        int starPower = 0;
    };

    struct SearchMovie {
        Movie* movie = nullptr;
        // The movie's review once it is past filming, else 0.
        int review = 0;
        double budget = 0;
        double boxOffice = 0;
    };

    // sortType for results left in the order the people were walked (registration order); `asc` is ignored.
    static constexpr int UNSORTED = -1;

    // sortType: 0 name, 1 overall, 2 earnings, 3 cost, 4 star power, or UNSORTED.
    static std::vector<SearchPerson> searchPeople(GameManager& gameManager, const std::string& name, bool male,
                                                  bool female, bool actor, bool director, bool writer, bool active,
                                                  bool retired, bool free, bool pg, bool pg13, bool r, bool red,
                                                  bool blue, bool yellow, bool green, bool orange, bool purple,
                                                  int minOverall, int maxOverall, double minCost, double maxCost,
                                                  int sortType, bool asc);
    // sortType: 0 name, 1 review, 2 budget, 3 box office, 4 release date (stage, then release week).
    static std::vector<SearchMovie> searchMovies(
        GameManager& gameManager, const std::string& name, bool typeDrama, bool typeAction, bool typeComedy,
        bool typeRomance, bool genreAction, bool genreAdventure, bool genreComedy, bool genreCrime, bool genreDrama,
        bool genreFantasy, bool genreHistorical, bool genreHorror, bool genreMusical, bool genreMystery,
        bool genreNoir, bool genreRomance, bool genreScifi, bool genreSports, bool genreThriller, bool genreWestern,
        bool stageScript, bool stageCasting, bool stageFilming, bool stageMarketing, bool stageRelease,
        bool stageDone, int sortType, bool asc);

    // Ascending order of the sort key with the fixed tie-breaks.
    static void sort(std::vector<SearchPerson>& people, int sortType);
    static void sort(std::vector<SearchMovie>& movies, int sortType);
};

}  // namespace backlot
