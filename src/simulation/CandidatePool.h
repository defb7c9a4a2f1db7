#pragma once

#include <optional>
#include <vector>

#include "people/Person.h"
#include "people/Search.h"

namespace backlot {

class GameManager;

// The free, active people of one profession that a rival may hire, found by one search and then shared
// by later hires. The pool stays what a new search would find as long as the caller drops each person
// who signs and reports everyone else whose standing may have changed (`touched`).
class CandidatePool {
public:
    CandidatePool(GameManager& gameManager, Person::Type type);

    // The best by `rank(person, overall)` (higher is better) of those costing at most `maxCost`, ties in
    // descending overall order; when there is none, the cheapest of those with an overall of 70 or more
    // costing at most 100, else the cheapest of anyone costing at most 100; nullptr when the pool has
    // nobody for either.
    template <typename Rank>
    Person* pick(double maxCost, Rank rank);
    // Takes a person who has just signed out of the pool.
    void remove(const Person& person);
    // A person whose skills, career or availability may have changed: when they are of the pool's
    // profession and in it, or free now, the pool is searched again at its next use.
    void touched(const Person& person);

private:
    // The first fallback takes only people of at least this overall.
    static constexpr int STRONG_OVERALL = 70;

    // The search, run on first use, in registration order; people who signed since are left in place
    // without a person.
    const std::vector<Search::SearchPerson>& people();
    bool isMember(const Person& person);
    // The first in the search's descending overall order among `best`, which is not empty.
    static Person* firstByOverall(std::vector<Search::SearchPerson>& best);
    Person* cheapest(int minOverall);

    GameManager& gameManager;
    Person::Type type;
    std::optional<std::vector<Search::SearchPerson>> found;
    // The people of `found` by address, for the look-ups of `touched`; sorted on the first of them.
    std::vector<const Person*> members;
    bool membersSorted = false;
};

// A pool per profession for the hires of one week's walk over the active movies.
struct CandidatePools {
    explicit CandidatePools(GameManager& gameManager);
    // Reports the person to the pool of their profession.
    void touched(const Person& person);

    CandidatePool writers;
    CandidatePool directors;
    CandidatePool actors;
};

template <typename Rank>
Person* CandidatePool::pick(double maxCost, Rank rank) {
    // Only the highest ranked need the search's order, so they alone are sorted.
    std::vector<Search::SearchPerson> best;
    double bestRank = 0;
    for (const Search::SearchPerson& candidate : people()) {
        if (candidate.person == nullptr || candidate.cost > maxCost) continue;
        const double value = rank(*candidate.person, candidate.overall);
        if (best.empty() || value > bestRank) {
            best.assign(1, candidate);
            bestRank = value;
        } else if (value == bestRank) {
            best.push_back(candidate);
        }
    }
    if (!best.empty()) return firstByOverall(best);
    if (Person* strong = cheapest(STRONG_OVERALL)) return strong;
    return cheapest(0);
}

}  // namespace backlot
