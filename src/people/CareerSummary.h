#pragma once

#include <cstddef>

namespace backlot {

class GameManager;
class Person;

// A person's career figures without walking their whole career on every call. A movie that is done and
// has left the active movies never changes again (its contracts, reviews and grosses are final), so the
// leading run of such movies in the person's list is folded once into running totals, summed in list
// order exactly as a walk over the list sums them; only the movies after it are looked up on each call.
class CareerSummary {
public:
    struct Figures {
        // Tied up by one of their movies or by a job finished in the last three weeks.
        bool busy = false;
        double boxOffice = 0;
        double earnings = 0;
        int averageReview = 0;
    };

    // The figures over the person's movies that still exist; folds newly finished movies first.
    Figures figures(GameManager& gameManager, const Person& person);

private:
    // The first `settled` entries of the person's movie list are folded into the totals below.
    std::size_t settled = 0;
    double boxOffice = 0;
    double earnings = 0;
    double reviewSum = 0;
    int reviewCount = 0;
};

}  // namespace backlot
