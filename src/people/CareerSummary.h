#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace backlot {

class GameManager;
class Movie;
class Person;

// A person's career figures without looking up their whole career on every call. A movie that is done
// and has left the active movies never changes again (its contracts, reviews and grosses are final), so
// its share of the figures is read once and kept. The leading run of such movies in the person's list
// is folded into running totals, summed in list order exactly as a walk over the list sums them; the
// movies after it are added in list order from their kept shares, or looked up while still unfinished.
class CareerSummary {
public:
    struct Figures {
        // Tied up by one of their movies or by a job finished in the last three weeks.
        bool busy = false;
        double boxOffice = 0;
        double earnings = 0;
        int averageReview = 0;
    };

    // The figures over the person's movies that still exist; keeps the shares of newly finished movies.
    Figures figures(GameManager& gameManager, const Person& person);

private:
    // One movie's part of the figures.
    struct Share {
        double boxOffice = 0;
        double earnings = 0;
        // The person's review there, -1 for none.
        int review = -1;
    };
    struct Totals {
        double boxOffice = 0;
        double earnings = 0;
        double reviewSum = 0;
        int reviewCount = 0;
        void add(const Share& share);
    };

    static Share shareOf(const Movie& movie, const Person& person);

    // The first `settled` entries of the person's movie list are folded into `head`.
    std::size_t settled = 0;
    Totals head;
    // The shares of the entries after those, by position, for the movies already finished.
    std::vector<std::optional<Share>> finished;
};

}  // namespace backlot
