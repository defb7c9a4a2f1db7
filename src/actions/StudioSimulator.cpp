/*
 * Plays the weekly choices of studios the player does not decide for, from a new script to the
 * release countdown. createScripts and buyScripts walk the studios; the hiring, marketing and
 * release methods take one movie each. The target budget set with a new script links the steps: it
 * caps the writer, director and cast salaries and the marketing spend, until buyMarketing sets it
 * to 0. Actors are scored against the signed director, so hireDirector comes before hireActor. The
 * SPEC and FEST pools start scripts and hire through the same methods, with budgets and pay rules
 * of their own.
 */
#include "actions/StudioSimulator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actions/BuyCampaign.h"
#include "actions/BuySpecScript.h"
#include "actions/CreateScript.h"
#include "actions/OfferContract.h"
#include "actions/SetReleaseDate.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "people/ContractSimulation.h"
#include "people/Person.h"
#include "rules/RuleSet.h"
#include "simulation/CandidatePool.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"

namespace backlot {

namespace {

// Share of the target budget a writer or director may cost, and the floor of that cap.
constexpr double CREW_BUDGET_SHARE = 0.15;
// Keeps cheap films able to hire: 15 % of a budget of 2 is 0.3, so the cap becomes 0.5.
constexpr double MIN_SALARY_CAP = 0.5;
// Share of the target budget for the whole cast, and each slot's share of what is left.
constexpr double CAST_BUDGET_SHARE = 0.4;
constexpr double CAST_SLOT_SHARE = 0.55;
constexpr double MARKETING_BUDGET_SHARE = 0.3;
// Pools pretend to have this much spendable cash when sizing a new script.
constexpr double POOL_SPENDABLE_CASH = 200;
// A franchise may be continued once its first film came out this many weeks ago.
constexpr int SEQUEL_MIN_WEEKS = 72;

// The player's studio makes its own decisions, unless the rival rules play it (autoplay).
bool playerDecides(GameManager& gm, const Studio& studio) {
    return gm.gameInfo.playerDecides(studio.studioID);
}
bool isSpec(const Studio& studio) { return studio.studioID == StudioManager::SPEC_ID; }
bool isFest(const Studio& studio) { return studio.studioID == StudioManager::FEST_ID; }

MovieRuntime::Runtime drawRuntime() {
    const int r = Rand::rand(0, 100);
    if (r <= 30) return MovieRuntime::Runtime::Short;
    if (r <= 85) return MovieRuntime::Runtime::Medium;
    return MovieRuntime::Runtime::Long;
}

// About 16 % PG, 60 % PG13 and the rest R.
MovieRating::Rating drawRating() {
    const int r = Rand::rand(0, 100);
    if (r < 16) return MovieRating::Rating::PG;
    if (r < 76) return MovieRating::Rating::PG13;
    return MovieRating::Rating::R;
}

// The draw runs from 0 to 6, and both 0 and 6 fall to the default, so Cinderella comes up twice as
// often as each other arc.
MovieArc::Arc drawArc() {
    switch (Rand::randInt(0, 7)) {
        case 1: return MovieArc::Arc::Icarus;
        case 2: return MovieArc::Arc::ManInAHole;
        case 3: return MovieArc::Arc::Oedipus;
        case 4: return MovieArc::Arc::RagsToRiches;
        case 5: return MovieArc::Arc::RichesToRags;
        default: return MovieArc::Arc::Cinderella;
    }
}

// One time in four the type follows the season the movie should come out in.
MovieType::Type drawType(GameManager& gm) {
    if (Rand::rand(0, 100) > 75) {
        const int e = StudioSimulator::estimatedReleaseWeek(gm);
        if (e < 7) return MovieType::Type::Comedy;
        if (e < 12) return MovieType::Type::Romance;
        if (e < 29) return MovieType::Type::Action;
        if (e < 45) return MovieType::Type::Drama;
        return MovieType::Type::Comedy;
    }
    // Action takes both 0 and 4, so it has two chances in five.
    switch (Rand::randInt(0, 5)) {
        case 1: return MovieType::Type::Drama;
        case 2: return MovieType::Type::Comedy;
        case 3: return MovieType::Type::Romance;
        default: return MovieType::Type::Action;
    }
}

// The most popular franchise of the studio that is old enough to continue (fewer movies first on a tie,
// then the studio's order). Its age takes a movie look-up, so franchises are taken best first and only
// aged until one qualifies.
Franchise* chooseSequel(GameManager& gm, const Studio& studio) {
    std::vector<Franchise*> ranked;
    ranked.reserve(studio.franchises.size());
    for (const std::string& id : studio.franchises)
        if (Franchise* franchise = gm.franchiseManager.getFranchise(id)) ranked.push_back(franchise);
    const auto before = [](const Franchise* a, const Franchise* b) {
        if (a->popularity != b->popularity) return a->popularity > b->popularity;
        return a->movies.size() < b->movies.size();
    };
    while (!ranked.empty()) {
        const auto best = std::min_element(ranked.begin(), ranked.end(), before);  // the first of equals
        const int age = StudioSimulator::weeksSinceMovie(gm, **best);
        // An age of -1 means none of the series' movies exists any more, which also allows a
        // sequel; an unreleased first film gives 0 and rules it out.
        if (age == -1 || age >= SEQUEL_MIN_WEEKS) return *best;
        // Erasing keeps the order of the rest, so ties still fall to the studio's order.
        ranked.erase(best);
    }
    return nullptr;
}

// Trending genres, boosted when their season starts a little after the estimated release.
MovieGenre::Genre drawGenre(GameManager& gm) {
    std::vector<GenreHelper> helpers;
    for (int g = 0; g < MovieGenre::COUNT; ++g)
        helpers.push_back({g, gm.gameInfo.genrePopularity.getTrend(g),
                           StudioSimulator::weeksUntilGenreBonus(gm, static_cast<MovieGenre::Genre>(g))});
    const auto value = [](const GenreHelper& helper) {
        double v = helper.popularity;
        if (helper.weeksUntilBonus != -1) {
            // Adds 7 points per week of waiting for seasons 1 to 7 weeks off: 3 weeks gives k = 5
            // and 21 points. Inside the season, or 8 weeks and more away, nothing is added.
            const int k = std::max(0, 8 - helper.weeksUntilBonus);
            if (k >= 1) v += (8 - k) * 7;
        }
        return v;
    };
    // Stable, so genres of equal value keep their numeric order.
    std::stable_sort(helpers.begin(), helpers.end(),
                     [&](const GenreHelper& a, const GenreHelper& b) { return value(a) > value(b); });
    const int r = Rand::rand(0, 100);
    // Draws among the top 3, 6 or 12 genres or all of them, about 21, 50, 20 and 9 times in a
    // hundred. The draw indexes helpers, so MovieGenre::COUNT must be at least 12.
    const int range = r <= 20 ? 3 : r <= 70 ? 6 : r <= 90 ? 12 : MovieGenre::COUNT;
    return static_cast<MovieGenre::Genre>(helpers[static_cast<std::size_t>(Rand::randInt(0, range))].genre);
}

// One or two leads and one to three supporting roles; a budget under 5 pays for one of each.
std::vector<Cast::Role> drawRoles(double budget) {
    std::vector<Cast::Role> roles{Cast::Role::Lead};
    if (budget >= 5 && Rand::rand(0, 100) <= 95) roles.push_back(Cast::Role::Lead);
    roles.push_back(Cast::Role::Supporting);
    // One draw settles the count: 40 gives three supporting roles, 70 two and 97 one.
    const int r = Rand::rand(0, 100);
    if (budget >= 5 && r <= 95) roles.push_back(Cast::Role::Supporting);
    if (budget >= 5 && r <= 55) roles.push_back(Cast::Role::Supporting);
    return roles;
}

}  // namespace

void StudioSimulator::createScripts(GameManager& gm) {
    for (const auto& [id, studio] : gm.studioManager.studios) {
        if (playerDecides(gm, *studio)) continue;
        // The pools are topped up by their number of movies and skip the rival limits below; FEST
        // tries one script per call while it holds fewer than 6.
        if (isFest(*studio)) {
            if (studio->movies.size() < 6) createScriptStudio(gm, *studio);
            continue;
        }
        if (isSpec(*studio)) {
            // The SPEC pool rests in one week of every three.
            if (studio->movies.size() <= 4 && gm.gameInfo.week % 3 != 2) createScriptStudio(gm, *studio);
            continue;
        }
        if (moviesInStage(gm, *studio, MovieStage::Stage::Script) > 0) continue;
        const int casting = moviesInStage(gm, *studio, MovieStage::Stage::Casting);
        if (casting > 2) continue;
        // At most two films may be in casting and filming together, and even then a script starts
        // only about one time in two.
        if (casting + moviesInStage(gm, *studio, MovieStage::Stage::Filming) <= 2 &&
            RuleSet::mayStartScript(gm, *studio) && Rand::randInt(0, 2) == 1)
            createScriptStudio(gm, *studio);
    }
}

void StudioSimulator::createScriptStudio(GameManager& gm, Studio& studio) {
    double spendable = studio.getSpendableCash(gm);
    // Between 1 and 20 % of the spendable cash, kept within 4 to 250; about one time in five the
    // next step caps it at a small film's 4 to 20.
    double budget = std::clamp(spendable * Rand::randF(0.01, 0.2), 4.0, 250.0);
    if (Rand::randF(0, 100) <= 20) budget = std::min(budget, Rand::randF(4, 20));
    if (isSpec(studio)) {
        budget = Rand::randF(4, 175);
        spendable = POOL_SPENDABLE_CASH;
    } else if (isFest(studio)) {
        budget = Rand::randF(4, 75);
        spendable = POOL_SPENDABLE_CASH;
    } else if (spendable <= 0) {
        return;
    }
    // Since a budget is at least 4, a studio with 13.3 or less to spend never gets past this; the
    // pools, sized at 200, drop budgets of 60 and more.
    if (budget / spendable >= 0.3) return;

    const MovieRuntime::Runtime runtime = drawRuntime();
    const MovieRating::Rating rating = drawRating();
    const MovieArc::Arc arc = drawArc();
    const MovieType::Type type = drawType(gm);
    Franchise* franchise = nullptr;
    if (!isSpec(studio) && !isFest(studio) && Rand::rand(0, 100) <= 20) franchise = chooseSequel(gm, studio);
    MovieGenre::Genre genre = drawGenre(gm);
    if (franchise != nullptr) {
        // A sequel keeps the genre of the film that opened the series (the first that still exists).
        for (const std::string& id : franchise->movies) {
            if (const Movie* first = gm.movieManager.getMovie(id)) {
                genre = first->genre;
                break;
            }
        }
    }
    const std::vector<Cast::Role> roles = drawRoles(budget);

    // A new series takes the script's title.
    const std::string title = gm.titleGenerator.getRandomTitle();
    const CreateScript::Script script{title,     type,  genre, rating, runtime, arc, roles,
                                      franchise ? franchise->franchiseID : std::string(), title};
    // apply may give no movie; otherwise the budget set here steers the later hiring and
    // marketing.
    if (Movie* movie = CreateScript::apply(gm, studio, script)) movie->setTargetBudget(budget);
}

void StudioSimulator::buyScripts(GameManager& gm) {
    const Studio* spec = gm.studioManager.getStudio(StudioManager::SPEC_ID);
    if (spec == nullptr) return;
    // Gathered once per call; a sold script is erased from it, so no second studio is offered the
    // same one.
    std::vector<Movie*> offers;
    for (const std::string& id : spec->movies) {
        Movie* movie = gm.movieManager.getMovie(id);
        if (movie != nullptr && movie->stage == MovieStage::Stage::Casting) offers.push_back(movie);
    }

    for (const auto& entry : gm.studioManager.studios) {
        Studio& studio = *entry.second;
        if (playerDecides(gm, studio) || isSpec(studio) || isFest(studio) || !RuleSet::trades(gm, studio.studioID))
            continue;
        if (offers.empty()) break;
        if (moviesInStage(gm, studio, MovieStage::Stage::Casting) > 2) continue;
        const double spendable = studio.getSpendableCash(gm);
        if (Rand::rand(0, 8) != 0) continue;  // shops one week in eight
        // Takes the first script in the pool's order that fits, not the best: a target budget of
        // 15 needs spendable cash of at least 100, and the studio's cash must cover the price.
        const auto script = std::find_if(offers.begin(), offers.end(), [&](Movie* movie) {
            return movie->targetBudget <= 0.15 * spendable && movie->getCost(gm) <= studio.cash;
        });
        if (script != offers.end() && BuySpecScript::check(gm, *script, &studio) == BuySpecScript::Refusal::None) {
            BuySpecScript::apply(gm, **script, studio);
            offers.erase(script);
        }
    }
}

void StudioSimulator::hireWriter(GameManager& gm, Movie& movie) {
    CandidatePool writers(gm, Person::Type::Writer);
    hireWriter(gm, movie, writers);
}

// The caller must pass a pool of writers: hireCrew itself does not look at the type.
void StudioSimulator::hireWriter(GameManager& gm, Movie& movie, CandidatePool& writers) {
    hireCrew(gm, movie, true, writers);
}

void StudioSimulator::hireDirector(GameManager& gm, Movie& movie) {
    CandidatePool directors(gm, Person::Type::Director);
    hireDirector(gm, movie, directors);
}

void StudioSimulator::hireDirector(GameManager& gm, Movie& movie, CandidatePool& directors) {
    hireCrew(gm, movie, false, directors);
}

void StudioSimulator::hireCrew(GameManager& gm, Movie& movie, bool writer, CandidatePool& candidates) {
    Studio* studio = gm.studioManager.getStudio(movie.studioID);
    if (studio == nullptr) return;
    const double maxCost = std::max(MIN_SALARY_CAP, CREW_BUDGET_SHARE * movie.targetBudget);
    // Fit for the movie's type counts twice as much as overall: 80 and 50 give (160 + 50) / 3 =
    // 70.
    Person* person = candidates.pick(maxCost, [&](const Person& candidate, int overall) {
        return (2.0 * candidate.typeAffinity(movie.type) + overall) / 3.0;
    });
    if (person == nullptr) return;

    const double salary = ContractSimulation::getSuggestedSalary(gm, movie, *person);
    const double points = ContractSimulation::getSuggestedPoints(gm, movie, *person);
    // Noted before the offer, so the pools' cash can be put back whatever the signing took.
    const double cashBefore = studio->cash;
    // Only a signed person leaves the pool; a refused one stays available to other films sharing
    // it.
    if (OfferContract::offer(gm, movie, *person, Cast::Role::Lead, salary, points) == OfferContract::Refusal::None)
        candidates.remove(*person);
    // The pools never pay their writers, and the festival makers' directors work for nothing.
    if (writer && (isSpec(*studio) || isFest(*studio))) studio->setCash(cashBefore);
    if (!writer && isFest(*studio)) studio->setCash(studio->cash + salary);
}

void StudioSimulator::hireActor(GameManager& gm, Movie& movie, Cast::Role role, int castPosition) {
    CandidatePool actors(gm, Person::Type::Actor);
    hireActor(gm, movie, role, castPosition, actors);
}

void StudioSimulator::hireActor(GameManager& gm, Movie& movie, Cast::Role role, int castPosition,
                                CandidatePool& actors) {
    // Each slot may cost 55 % of what the earlier caps leave, whatever those actors really cost: a
    // budget of 100 gives a cast of three 40 in all, so 22 first, then 9.9 from the remaining 18.
    double pool = CAST_BUDGET_SHARE * movie.targetBudget;
    double share = CAST_SLOT_SHARE * pool;
    for (int i = 0; i < castPosition; ++i) {
        pool -= share;
        share = CAST_SLOT_SHARE * pool;
    }
    // The last slot has nobody to save for and takes the rest, 8.1 in that example.
    const bool lastSlot = static_cast<std::size_t>(castPosition) + 1 == movie.cast.size();
    const double cap = lastSlot ? pool : share;

    // Candidates are scored against the director, so without one no actor is hired.
    if (!movie.director) return;
    const Person* director = gm.personManager.getDirector(movie.director->personID);
    if (director == nullptr) return;
    Studio* studio = gm.studioManager.getStudio(movie.studioID);
    if (studio == nullptr) return;

    // Chemistry with the director (60 to 100, times 20) outweighs skill and overall.
    Person* person = actors.pick(std::max(MIN_SALARY_CAP, cap), [&](const Person& candidate, int overall) {
        const double c = Chemistry::getChemistry(director->chemistry, candidate.chemistry);
        return (2.0 * (20.0 * c + candidate.typeAffinity(movie.type)) + overall) / 3.0;
    });
    if (person == nullptr) return;

    const double salary = ContractSimulation::getSuggestedSalary(gm, movie, *person);
    const double points = ContractSimulation::getSuggestedPoints(gm, movie, *person);
    // The refund below must follow a signed contract only; otherwise FEST would gain cash.
    if (OfferContract::offer(gm, movie, *person, role, salary, points) != OfferContract::Refusal::None)
        return;
    actors.remove(*person);
    if (isFest(*studio)) studio->setCash(studio->cash + salary);
}

void StudioSimulator::buyMarketing(GameManager& gm, Movie& movie) {
    Studio* studio = gm.studioManager.getStudio(movie.studioID);
    if (studio == nullptr) return;
    double allowance = MARKETING_BUDGET_SHARE * movie.targetBudget;
    // Each round asks for a campaign within the allowance still left and takes its cost off; a
    // budget of 100 starts with 30. The loop ends when no campaign is found or the purchase is
    // refused.
    while (true) {
        const std::int32_t campaign = gm.marketingManager.getCampaign(movie, allowance);
        if (campaign == -1) break;
        if (BuyCampaign::check(gm, studio, &movie, campaign, BuyCampaign::Buyer::Rival) != BuyCampaign::Refusal::None)
            break;
        BuyCampaign::apply(gm, *studio, movie, campaign);
        allowance -= gm.marketingManager.getCost(campaign);
    }
    // Also keeps the spending to one time: a second call would start from an allowance of 0.
    movie.setTargetBudget(0);
}

// The draw stays at 3 or more, so a rival's film is never put on hold, which a countdown of 0
// would do.
void StudioSimulator::setReleaseWeek(GameManager&, Movie& movie) { SetReleaseDate::apply(movie, Rand::randInt(3, 7)); }

int StudioSimulator::moviesInStage(GameManager& gm, const Studio& studio, MovieStage::Stage stage) {
    int count = 0;
    for (const std::string& id : studio.openMovies) {
        const Movie* movie = gm.movieManager.getMovie(id);
        if (movie != nullptr && movie->stage == stage) ++count;
    }
    return count;
}

int StudioSimulator::estimatedReleaseWeek(GameManager& gm) { return Helper::getWeek(gm.gameInfo.week + 18); }

int StudioSimulator::weeksUntilGenreBonus(GameManager& gm, MovieGenre::Genre genre) {
    const int e = estimatedReleaseWeek(gm);
    // Weeks to a window [first, last] of the year: 0 inside, to its start this year or next year after it.
    const auto untilWindow = [e](int first, int last) {
        // For Action's 20 to 28, week 15 gives 5, week 24 gives 0 and week 30 gives 20 + 48 - 30 =
        // 38.
        if (e < first) return first - e;
        if (e <= last) return 0;
        return first + 48 - e;
    };
    switch (genre) {
        case MovieGenre::Genre::Action: return untilWindow(20, 28);
        // Comedy's season crosses the new year, from week 48 to week 5, which untilWindow cannot
        // express; week 40 gives 8.
        case MovieGenre::Genre::Comedy: return e < 6 ? 0 : 48 - e;
        case MovieGenre::Genre::Drama: return untilWindow(39, 44);
        case MovieGenre::Genre::Horror: return untilWindow(37, 38);
        case MovieGenre::Genre::Romance: return untilWindow(9, 11);
        default: return -1;
    }
}

int StudioSimulator::weeksSinceMovie(GameManager& gm, const Franchise& franchise) {
    for (const std::string& id : franchise.movies) {
        const Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr) continue;
        if (movie->stage == MovieStage::Stage::Release || movie->stage == MovieStage::Stage::Done)
            return gm.gameInfo.week - movie->releaseWeek;
        // Only the first existing movie counts: while it is in production, later ones are not
        // looked at.
        return 0;
    }
    return -1;
}

}  // namespace backlot
