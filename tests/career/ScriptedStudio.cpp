/*
 * Plays a studio one week at a time: week() takes the decision each open film's stage calls for,
 * may start one new script, then runs the week's simulation. Hires share one path, in which best()
 * picks a person by a ranking built from the review weights and hire() offers the salary. A
 * refused command is not retried at once; the next week looks at the film's state again. The
 * script counter is the one value this class itself changes between weeks.
 */
#include "ScriptedStudio.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "actions/BuyCampaign.h"
#include "actions/CreateScript.h"
#include "actions/MainSimulation.h"
#include "actions/OfferContract.h"
#include "actions/SetReleaseDate.h"
#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/Chemistry.h"
#include "people/ContractSimulation.h"
#include "people/Person.h"
#include "people/PersonRatingPreference.h"
#include "simulation/CandidatePool.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"

namespace backlot::test {

namespace {

// The three sub-skill terms of a review, with the type affinity and the main skill, as the reviews
// weigh them (up to about 300).
double skills(const Person& p, int a, int b, int c, int main, const Movie& movie) {
    // With the sub-skills, the affinity and the main skill all at 100 this gives (600 + 300 + 450)
    // / 4.5 = 300. The callers divide it down to the scale on which content() adds its 3.5 points.
    const int affinity = p.typeAffinity(movie.type);
    return (2.0 * (a + b + c) + 3.0 * affinity + 4.5 * main) / 4.5;
}

// The review points a person who likes the film's content adds, on average.
double content(const Person& p, const Movie& movie) {
    return PersonRatingPreference::checkContent(p.ratingPreference, static_cast<int>(movie.rating)) ? 3.5 : 0.0;
}

// The best free person of the profession costing at most `cap` (and the cash), by `rank`.
template <typename Rank>
Person* best(GameManager& gm, Person::Type type, double cap, Rank rank) {
    CandidatePool pool(gm, type);
    Person* person = pool.pick(cap, rank);
    // The pick is held against the cap once more; a person above it gives null, with no second
    // choice, and the part stays open this week.
    if (person == nullptr || ContractSimulation::salaryEstimate(gm, *person) > cap) return nullptr;
    return person;
}

// Offers the whole asking price in salary, so no points leave the studio's share of the grosses; a
// refused offer leaves the part open for next week.
void hire(GameManager& gm, Movie& movie, const Person* person, Cast::Role role) {
    if (person == nullptr) return;
    const double salary = std::max(0.1, ContractSimulation::salaryEstimate(gm, *person));
    OfferContract::offer(gm, movie, *person, role, salary, 0);
}

}  // namespace

void ScriptedStudio::week() {
    Studio& studio = *gm.gameInfo.studio;
    int preparing = 0;  // films being written or cast
    // Walks a copy of the list, so the loop stays valid if a command inside it changes openMovies.
    for (const std::string& id : std::vector<std::string>(studio.openMovies)) {
        Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr) continue;
        switch (movie->stage) {
            case MovieStage::Stage::Script:
                ++preparing;
                if (!movie->writer) hireWriter(*movie);
                break;
            case MovieStage::Stage::Casting:
                ++preparing;
                if (!movie->director) hireDirector(*movie);
                // Follows the director's offer in the same week: if that was accepted the parts
                // can be cast at once, otherwise hireActors returns without a search.
                hireActors(*movie);
                break;
            case MovieStage::Stage::Marketing:
                if (movie->onHold()) release(*movie);
                break;
            default: break;
        }
    }
    const double spendable = studio.getSpendableCash(gm);
    // With films 4 and filmPer 200, 450 M of cash allows 4 + 2 = 6 films, while a negative balance
    // is clamped and leaves 4. At most one script starts per call, so the number is reached over
    // several weeks.
    const int films = plan.films + (plan.filmPer > 0 ? static_cast<int>(std::max(0.0, spendable) / plan.filmPer) : 0);
    if (preparing < films && spendable > 0) startScript();
    gm.gameInfo.autoplay = false;
    MainSimulation::simulateWeek(gm);
}

void ScriptedStudio::startScript() {
    Studio& studio = *gm.gameInfo.studio;
    MovieGenre::Genre genre = MovieGenre::Genre::Drama;
    if (plan.genre) {
        genre = *plan.genre;
    } else {
        double top = -1;
        for (int g = 0; g < MovieGenre::COUNT; ++g) {
            const double trend = gm.gameInfo.genrePopularity.getTrend(g);
            // Strictly greater, so of genres with equal trends the lowest number wins; starting
            // from -1 lets even a trend of 0 be chosen.
            if (trend > top) {
                top = trend;
                genre = static_cast<MovieGenre::Genre>(g);
            }
        }
    }
    std::string franchiseID;
    if (plan.sequels) {
        const Franchise* pick = nullptr;
        for (const std::string& id : studio.franchises) {
            const Franchise* franchise = gm.franchiseManager.getFranchise(id);
            if (franchise == nullptr || franchise->movies.empty()) continue;
            const Movie* first = gm.movieManager.getMovie(franchise->movies.front());
            if (first == nullptr || first->releaseWeek < 0 || (plan.genre && first->genre != *plan.genre)) continue;
            if (pick == nullptr || franchise->popularity > pick->popularity) pick = franchise;
        }
        if (pick != nullptr) {
            franchiseID = pick->franchiseID;
            // A sequel takes the genre of the franchise's first film instead of the popular one;
            // the loop above has already found that film.
            genre = gm.movieManager.getMovie(pick->movies.front())->genre;
        }
    }
    const std::string title = fmt::format("Take {} of {}", ++scripts, studio.getName(gm));
    // Either the franchise ID or the last field is filled, not both: a sequel names an existing
    // franchise, while another script opens one under its own title.
    const CreateScript::Script script{title,
                                      MovieType::Type::Drama,
                                      genre,
                                      MovieRating::Rating::PG,
                                      MovieRuntime::Runtime::Long,
                                      MovieArc::Arc::Cinderella,
                                      {Cast::Role::Lead, Cast::Role::Supporting},
                                      franchiseID,
                                      franchiseID.empty() ? title : std::string()};
    if (CreateScript::check(gm, &studio, script) == CreateScript::Refusal::None) CreateScript::apply(gm, studio, script);
}

void ScriptedStudio::hireWriter(Movie& movie) {
    hire(gm, movie, best(gm, Person::Type::Writer, plan.writerCap, [&](const Person& p, int) {
             return skills(p, p.writingConcept, p.writingStyle, p.writingOriginality, p.writing, movie) / 3.0 +
                    content(p, movie);
         }), Cast::Role::Lead);
}

void ScriptedStudio::hireDirector(Movie& movie) {
    // Leadership counts twice, inside skills() and again alone; with 100 throughout the sum is
    // (300 + 100) / 5 = 80 before content.
    hire(gm, movie, best(gm, Person::Type::Director, plan.directorCap, [&](const Person& p, int) {
             return (skills(p, p.directingLeadership, p.directingPacing, p.directingStyle, p.directing, movie) +
                     p.directingLeadership) / 5.0 + content(p, movie);
         }), Cast::Role::Lead);
}

void ScriptedStudio::hireActors(Movie& movie) {
    // The ranking below needs the director's chemistry, so no actor is sought until a director has
    // signed.
    if (!movie.director) return;
    const Person* director = gm.personManager.getDirector(movie.director->personID);
    if (director == nullptr) return;
    for (std::size_t i = 0; i < movie.cast.size(); ++i) {
        if (movie.cast[i].contract) continue;
        hire(gm, movie, best(gm, Person::Type::Actor, plan.actorCap, [&](const Person& p, int) {
                 // Cast to the director's colour, so the co-stars get on too.
                 const double chemistry = Chemistry::getChemistry(director->chemistry, p.chemistry);
                 // 15 points more of chemistry are worth 4/3 x 15 / 5 = 4, a little more than the
                 // 3.5 for content.
                 return (skills(p, p.actingAccents, p.actingPresence, p.actingRange, p.acting, movie) +
                         4.0 / 3.0 * chemistry) / 5.0 + content(p, movie);
             }), movie.cast[i].role);
    }
}

void ScriptedStudio::release(Movie& movie) {
    Studio& studio = *gm.gameInfo.studio;
    double allowance = plan.marketing;
    // Each round asks for a campaign within what is left of the allowance, buys it and takes off
    // its cost, until none is offered (-1) or the purchase is refused.
    while (true) {
        const std::int32_t campaign = gm.marketingManager.getCampaign(movie, allowance);
        if (campaign == -1 ||
            BuyCampaign::check(gm, &studio, &movie, campaign, BuyCampaign::Buyer::Player) != BuyCampaign::Refusal::None)
            break;
        BuyCampaign::apply(gm, studio, movie, campaign);
        allowance -= gm.marketingManager.getCost(campaign);
    }
    if (SetReleaseDate::check(gm, &movie, 1) == SetReleaseDate::Refusal::None) SetReleaseDate::apply(movie, 1);
}

}  // namespace backlot::test
