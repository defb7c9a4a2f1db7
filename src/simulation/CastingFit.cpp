/*
 * Estimates how well a person suits a film and uses that estimate to order search results. The
 * central step builds a Fit from the scoring terms of ReviewSimulation and the asking terms of
 * ContractSimulation, with random luck left out. Sorting computes one Fit per person and then
 * compares affordability and expected score. Choosing which films need a hire is separate and
 * looks only at stage and open contracts. Nothing is stored between calls.
 */
#include "simulation/CastingFit.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/Chemistry.h"
#include "people/ContractSimulation.h"
#include "people/PersonRatingPreference.h"
#include "simulation/ReviewSimulation.h"
#include "studios/Studio.h"

namespace backlot {
namespace {

// Mean chemistry of the person with every signed actor but themself; none without one.
std::optional<double> castChemistry(GameManager& gm, const Person& person, const Movie& movie) {
    // Slots without a contract, the person's own slot and actors the manager cannot find are left
    // out of both sum and count, so chemistries of 60 and 80 give 70 whatever the cast size.
    double sum = 0;
    int n = 0;
    for (const Cast& slot : movie.cast) {
        if (!slot.contract || slot.contract->personID == person.personID) continue;
        const Person* actor = gm.personManager.getActor(slot.contract->personID);
        if (actor == nullptr) continue;
        sum += Chemistry::getChemistry(person.chemistry, actor->chemistry);
        ++n;
    }
    // No value, rather than 0, keeps "nobody to compare with" apart from truly bad chemistry and
    // avoids dividing by zero.
    if (n == 0) return std::nullopt;
    return sum / n;
}

bool openRole(const Movie& movie, Person::Type type) {
    switch (type) {
        case Person::Type::Writer: return movie.stage == MovieStage::Stage::Script && !movie.writer;
        case Person::Type::Director: return movie.stage == MovieStage::Stage::Casting && !movie.director;
        case Person::Type::Actor:
            return movie.stage == MovieStage::Stage::Casting && movie.director &&
                   std::any_of(movie.cast.begin(), movie.cast.end(), [](const Cast& c) { return !c.contract; });
    }
    return false;
}

}  // namespace

CastingFit::Fit CastingFit::of(GameManager& gm, const Person& person, const Movie& movie) {
    Fit fit;
    fit.typeAffinity = person.typeAffinity(movie.type);
    fit.contentAccepted = PersonRatingPreference::checkContent(person.ratingPreference, static_cast<int>(movie.rating));
    const double bonus =
        fit.contentAccepted ? (ReviewSimulation::CONTENT_BONUS_LOW + ReviewSimulation::CONTENT_BONUS_HIGH) / 2 : 0.0;
    const double skills = ReviewSimulation::skillTerm(person, movie.type);
    // Null both when no director is signed and when the signed one cannot be found.
    const Person* director = movie.director ? gm.personManager.getDirector(movie.director->personID) : nullptr;
    double expected = 0;
    switch (person.type) {
        case Person::Type::Writer: expected = skills / 3.0 + bonus; break;
        case Person::Type::Director:
            fit.chemistry = castChemistry(gm, person, movie);
            // The score takes its chemistry term from ReviewSimulation; fit.chemistry is only
            // reported and does not feed it.
            expected = (skills + ReviewSimulation::directorChemistry(gm, person, movie)) / 5.0 + bonus;
            break;
        case Person::Type::Actor: {
            fit.chemistry = castChemistry(gm, person, movie);
            if (director != nullptr && director->personID != person.personID) {
                const double withDirector = Chemistry::getChemistry(person.chemistry, director->chemistry);
                // The whole cast weighs as much as the director: a cast mean of 60 and 80 with the
                // director give 70. With no co-star signed, the director's value stands alone.
                fit.chemistry = fit.chemistry ? (*fit.chemistry + withDirector) / 2 : withDirector;
            }
            const double chemistry =
                ReviewSimulation::actorChemistry(gm, person, director, movie, movie.getContract(person));
            expected = (skills + chemistry) / 5.0 + bonus;
            break;
        }
    }
    fit.expectedReview = Helper::getValue(expected);
    // Without a studio the offer stays at 0 and affordable stays false, so sortByFit treats the
    // person as beyond reach.
    if (const Studio* studio = gm.studioManager.getStudio(movie.studioID)) {
        fit.points = ContractSimulation::getSuggestedPoints(gm, movie, person);
        fit.salary = ContractSimulation::getSuggestedSalary(gm, movie, person);
        fit.affordable = studio->cash >= fit.salary;
    }
    return fit;
}

std::vector<const Movie*> CastingFit::filmsToHireFor(GameManager& gm, Person::Type type) {
    std::vector<const Movie*> films;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return films;
    for (const std::string& id : studio->movies)
        if (const Movie* movie = gm.movieManager.getMovie(id); movie != nullptr && openRole(*movie, type))
            films.push_back(movie);
    return films;
}

void CastingFit::sortByFit(GameManager& gm, const Movie& movie, std::vector<Search::SearchPerson>& people,
                           bool ascending) {
    struct Ranked {
        Search::SearchPerson result;
        Fit fit;
    };
    // Each fit is worked out once here, so the comparator only reads stored values. Every entry
    // must carry a person, since the pointer is dereferenced unchecked.
    std::vector<Ranked> ranked;
    ranked.reserve(people.size());
    for (const Search::SearchPerson& result : people) ranked.push_back({result, of(gm, *result.person, movie)});
    std::stable_sort(ranked.begin(), ranked.end(), [ascending](const Ranked& a, const Ranked& b) {
        const auto key = [](const Fit& f) { return std::pair{f.affordable, f.expectedReview}; };
        // The pair compares affordable first, and false sorts below true: descending, an
        // affordable 40 comes before an unaffordable 90. Swapping the operands, instead of
        // reversing the result, leaves equals in their order both ways.
        return ascending ? key(a.fit) < key(b.fit) : key(b.fit) < key(a.fit);
    });
    for (std::size_t i = 0; i < people.size(); ++i) people[i] = ranked[i].result;
}

}  // namespace backlot
