#include "simulation/CandidatePool.h"

#include <algorithm>
#include <limits>

namespace backlot {
namespace {

constexpr int SORT_OVERALL = 1;
constexpr int SORT_COST = 3;
// The fallbacks look at people up to this cost.
constexpr double FALLBACK_MAX_COST = 100;

}  // namespace

CandidatePool::CandidatePool(GameManager& gameManager, Person::Type type) : gameManager(gameManager), type(type) {}

const std::vector<Search::SearchPerson>& CandidatePool::people() {
    if (!found) {
        // Free, active people of the profession, any gender, preference and colour, at any overall and
        // any cost; every pick narrows this list down.
        found = Search::searchPeople(gameManager, "", true, true, type == Person::Type::Actor,
                                     type == Person::Type::Director, type == Person::Type::Writer, true, false, true,
                                     true, true, true, true, true, true, true, true, true, 0, 100, 0,
                                     std::numeric_limits<double>::infinity(), Search::UNSORTED, false);
        members.clear();
        membersSorted = false;
    }
    return *found;
}

Person* CandidatePool::firstByOverall(std::vector<Search::SearchPerson>& best) {
    if (best.size() == 1) return best.front().person;
    // Walk order is kept among equals, as sorting the whole search would.
    Search::sort(best, SORT_OVERALL);
    return best.back().person;  // the front of the descending order
}

Person* CandidatePool::cheapest(int minOverall) {
    // The front of the ascending cost order: the cheapest alone are sorted by the search's tie-breaks.
    std::vector<Search::SearchPerson> cheapest;
    for (const Search::SearchPerson& candidate : people()) {
        if (candidate.person == nullptr || candidate.overall < minOverall || candidate.cost > FALLBACK_MAX_COST)
            continue;
        if (cheapest.empty() || candidate.cost < cheapest.front().cost)
            cheapest.assign(1, candidate);
        else if (!(cheapest.front().cost < candidate.cost))
            cheapest.push_back(candidate);
    }
    if (cheapest.empty()) return nullptr;
    if (cheapest.size() > 1) Search::sort(cheapest, SORT_COST);
    return cheapest.front().person;
}

void CandidatePool::remove(const Person& person) {
    if (!found) return;
    for (Search::SearchPerson& candidate : *found)
        if (candidate.person == &person) candidate.person = nullptr;
    if (!membersSorted) return;
    const auto [first, last] = std::equal_range(members.begin(), members.end(), &person);
    members.erase(first, last);
}

bool CandidatePool::isMember(const Person& person) {
    if (!membersSorted) {
        members.clear();
        for (const Search::SearchPerson& candidate : *found)
            if (candidate.person != nullptr) members.push_back(candidate.person);
        std::sort(members.begin(), members.end());
        membersSorted = true;
    }
    return std::binary_search(members.begin(), members.end(), &person);
}

void CandidatePool::touched(const Person& person) {
    if (!found || person.type != type) return;
    // Someone busy before and after cannot be found either way; anyone else may now be found, be gone or
    // carry other figures.
    if (!person.busy(gameManager) || isMember(person)) found.reset();
}

CandidatePools::CandidatePools(GameManager& gameManager)
    : writers(gameManager, Person::Type::Writer),
      directors(gameManager, Person::Type::Director),
      actors(gameManager, Person::Type::Actor) {}

void CandidatePools::touched(const Person& person) {
    writers.touched(person);
    directors.touched(person);
    actors.touched(person);
}

}  // namespace backlot
