/*
 * Plays one week of a shared market. A first pass over the active movies reads what the released
 * ones bring and adds up the totals; a second pass gives each of them its part, turns that into a
 * gross with season, rating, runtime, luck and a budget floor, and pays the studio. The order
 * matters, because no share is known before all totals are. The week leaves its record behind:
 * breakdown, kept factors and causes on the movie, and one MarketWeek on the movie manager, which
 * the next week's market follows.
 */
#include "simulation/TicketSalesSimulation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/Calendar.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "movies/MarketingManager.h"
#include "movies/Movie.h"
#include "movies/MovieGenre.h"
#include "movies/MovieManager.h"
#include "people/PersonManager.h"
#include "simulation/GrossAttribution.h"
#include "simulation/GrossBreakdown.h"
#include "simulation/GrossFactors.h"
#include "simulation/LoadedCauses.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioManager.h"

namespace backlot {
namespace {

// Audience decay: one draw per week since release, 1 in the release week.
double drawDecay(int currentWeek, const Movie& movie) {
    // A movie without a release week (below 0) keeps its full audience. Otherwise one factor is
    // drawn per week passed: released in week 10 and played in week 12, it gets two draws, so
    // between 0.2025 and 0.4225. Nothing is stored, so another call draws the whole product anew.
    double decay = 1;
    if (movie.releaseWeek < 0) return decay;
    for (int w = movie.releaseWeek; w < currentWeek; ++w) decay *= Rand::randF(TicketSalesSimulation::DECAY_LOW, TicketSalesSimulation::DECAY_HIGH);
    return decay;
}

// What a movie brings to the shared market; read once per week.
struct Entrant {
    // Borrowed from the movie manager; the second pass changes the movie through it.
    Movie* movie;
    double reach;
    double franchisePopularity;
    double starPower;
    double review;
    // The genre's trend divided by 100, so 130 becomes 1.3 and 1 is neutral.
    double trend;
    double season;         // the season or holiday multiplier
    double ratingRuntime;  // the rating and runtime factors
};

// pool × own / total, or nothing when the total is 0 (no movie in theaters brings anything to it).
double relativeTerm(double pool, double own, double total) { return total == 0 ? 0.0 : pool * own / total; }

}  // namespace

void TicketSalesSimulation::simulateWeek(GameManager& gm) {
    const int currentWeek = gm.gameInfo.week;
    const int weekOfYear = Helper::getWeek(currentWeek);

    std::vector<Entrant> entrants;
    // ownReach adds the reaches as they are, reachSum adds them after decay; market shares are
    // measured against the latter.
    double franchiseTotal = 0, reviewTotal = 0, starTotal = 0, reachSum = 0, ownReach = 0, trendSum = 0;
    std::int64_t seasonSum = 0, ratingRuntimeSum = 0;
    for (const std::string& id : gm.movieManager.activeMovies) {
        Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr ||
            (movie->stage != MovieStage::Stage::Release && movie->stage != MovieStage::Stage::Done))
            continue;
        const double decay = drawDecay(currentWeek, *movie);
        const Franchise* franchise = gm.franchiseManager.getFranchise(movie->franchiseID);
        // An unscored movie (review -1) brings no review weight rather than a negative one.
        const Entrant e{movie, gm.marketingManager.getReach(*movie, 3),
                        franchise == nullptr ? 0.0 : static_cast<double>(franchise->popularity),
                        static_cast<double>(getStarPower(gm, *movie)),
                        static_cast<double>(std::max(movie->review, 0)),
                        gm.gameInfo.genrePopularity.getTrend(static_cast<int>(movie->genre)) / 100.0,
                        getMultiplier(*movie, weekOfYear), getRatingFactor(*movie) * getRuntimeFactor(*movie)};
        franchiseTotal += e.franchisePopularity;
        ownReach += e.reach;
        trendSum += e.trend;
        reviewTotal += e.review;
        starTotal += e.starPower;
        reachSum += decay * e.reach;
        // Rounded to whole units per movie before adding, so the sum is an integer that does not
        // depend on the order of the movies.
        seasonSum += std::llround(e.season * MarketWeek::FACTOR_UNITS);
        ratingRuntimeSum += std::llround(e.ratingRuntime * MarketWeek::FACTOR_UNITS);
        entrants.push_back(e);
    }

    // A week without entrants records no MarketWeek, so the recorded weeks may have gaps.
    if (entrants.empty()) return;
    // The lower limit of 15 keeps a thin market from being handed out whole: a lone movie with a
    // reach of 6 gets 6 / 15 = 0.4 of it. It also rules out a division by 0 below.
    const double reachTotal = std::max(15.0, reachSum);
    MarketWeek market{currentWeek,
                      static_cast<std::int32_t>(entrants.size()),
                      {},
                      std::llround(reachTotal * MarketWeek::REACH_UNITS),
                      std::llround(franchiseTotal),
                      std::llround(starTotal),
                      std::llround(reviewTotal),
                      std::llround(ownReach * MarketWeek::REACH_UNITS),
                      std::llround(trendSum * MarketWeek::TREND_UNITS),
                      seasonSum,
                      ratingRuntimeSum};
    // Has to run before this week is appended, while back() is still the preceding recorded week.
    market.follow(gm.movieManager.marketWeeks.empty() ? nullptr : &gm.movieManager.marketWeeks.back());
    // Starts below 0 so that a market gross of 0 can still lead.
    double leaderGross = -1;
    for (const Entrant& e : entrants) {
        Movie& movie = *e.movie;
        GrossBreakdown b;
        b.week = currentWeek;
        b.moviesInTheaters = static_cast<int>(entrants.size());
        b.decay = drawDecay(currentWeek, movie);
        b.reach = e.reach;
        b.reachTotal = reachTotal;
        // The cap holds even without rivals: a reach of 20 out of a total of 20 counts as 0.6.
        b.marketShare = std::min(e.reach / reachTotal, 0.6);
        b.trend = e.trend;
        // Each pool is split in proportion to what the movies bring: one with 30 of 120 popularity
        // points gets a quarter of the franchise pool. The star and review pools work alike.
        b.franchiseTerm = relativeTerm(market.franchisePool(), e.franchisePopularity, franchiseTotal);
        b.starTerm = relativeTerm(market.starPool(), e.starPower, starTotal);
        b.reviewTerm = relativeTerm(market.reviewPool(), e.review, reviewTotal);
        // With share 0.5, trend 1, decay 0.5, reach 10 and three terms adding up to 10, the base
        // is 5. A season of 1.2 with neutral rating and runtime makes it 6, and a noise of 1 gives
        // a market gross of 60.
        b.base = b.marketShare * b.trend * b.decay * (b.reach + b.franchiseTerm + b.starTerm + b.reviewTerm);
        b.seasonalMultiplier = getMultiplier(movie, weekOfYear);
        double u = b.seasonalMultiplier * b.base;
        b.ratingFactor = getRatingFactor(movie);
        b.runtimeFactor = getRuntimeFactor(movie);
        u *= b.ratingFactor;
        u *= b.runtimeFactor;
        b.noise = Rand::randF(LUCK_LOW, LUCK_HIGH);
        b.marketGross = u * b.noise * 10;
        // A tenth of the budget, held between 0.3 and 3: a budget of 2 gives 0.3, one of 20 gives
        // 2, one of 50 gives 3.
        b.floor = std::min(3.0, std::max(0.1 * movie.getBudget(gm), 0.3));
        const double gross = b.marketGross + b.floor;
        // The floor is part of the gross that is shared out, and the payment uses the unrounded
        // amount; rounding applies to the breakdown's copy.
        b.studioShare = distribute(gm, gross, movie);
        movie.addBoxOffice(gross);
        b.gross = Helper::round3(gross);
        movie.grossBreakdown.push_back(b);
        // The causes come from the factors as kept beside the save, so that a loaded game finds the same.
        LoadedCauses::settle(gm.movieManager, movie);
        const GrossFactors& kept = movie.grossFactors.emplace_back(
            GrossFactors::keep(b, e.starPower, e.franchisePopularity, e.review));
        movie.grossCauses.push_back(GrossAttribution::explain(
            kept.breakdown(market, movie, b.gross, gm.movieManager.opensFranchise(movie))));
        // The floor is left out here, so a big budget alone cannot make a leader. On a tie the
        // movie earlier in activeMovies stays ahead.
        if (b.marketGross > leaderGross) {
            leaderGross = b.marketGross;
            market.leaderID = movie.movieID;
        }
    }
    // Appended last, once the leader is known; market is moved from and must not be read
    // afterwards.
    gm.movieManager.marketWeeks.push_back(std::move(market));
}

int TicketSalesSimulation::getStarPower(GameManager& gm, const Movie& movie) {
    std::vector<int> stars;
    if (movie.director)
        if (const Person* director = gm.personManager.getDirector(movie.director->personID))
            stars.push_back(director->starPower);
    for (const Cast& slot : movie.cast)
        if (slot.contract)
            if (const Person* actor = gm.personManager.getActor(slot.contract->personID))
                stars.push_back(actor->starPower);
    // Director and cast compete in one list, and with fewer than three people all of them count.
    // Powers of 40, 90, 10 and 70 give 90 + 70 + 40 = 200.
    const auto top = stars.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, stars.size()));
    std::partial_sort(stars.begin(), top, stars.end(), std::greater<>());
    int sum = 0;
    for (auto it = stars.begin(); it != top; ++it) sum += *it;
    return sum;
}

TicketSalesSimulation::Bonus TicketSalesSimulation::getBonus(const Movie& movie, int week) {
    // Bonuses never multiply: the largest one that applies wins.
    Bonus bonus;
    if (const CalendarDate* season = MovieGenre::getSeason(movie.genre, movie.type, week))
        bonus = {season->factor, season->name};
    // The comparison is strict, so a tie keeps the season's name, or that of the earlier holiday.
    // A season of 1.2 and a holiday of 1.3 give 1.3, not 1.56.
    for (const CalendarDate& h : Calendar::HOLIDAYS)
        if (h.contains(week) && h.factor > bonus.factor) bonus = {h.factor, h.name};
    return bonus;
}

double TicketSalesSimulation::getRatingFactor(const Movie& movie) {
    // The check comes before the value is used as an index, since one outside the enumeration
    // would read past the table.
    return MovieRating::isValid(static_cast<int>(movie.rating))
               ? MovieRating::GROSS_FACTOR[static_cast<std::size_t>(movie.rating)]
               : 1.0;
}

double TicketSalesSimulation::getRuntimeFactor(const Movie& movie) {
    return MovieRuntime::isValid(static_cast<int>(movie.runtime))
               ? MovieRuntime::GROSS_FACTOR[static_cast<std::size_t>(movie.runtime)]
               : 1.0;
}

double TicketSalesSimulation::distribute(GameManager& gm, double boxOffice, Movie& movie) {
    // Counted before the studio is looked up, so the week counts even when nobody can be paid.
    ++movie.account.weeksPaid;
    Studio* studio = gm.studioManager.getStudio(movie.studioID);
    if (studio == nullptr) return 0;
    const double share = (100 - movie.getPoints()) / 100 * boxOffice;
    movie.account.sharePaid += share;
    studio->setCash(studio->cash + share);
    // The game-wide box office adds up the player's share after points, not the full gross.
    if (gm.gameInfo.isPlayerStudio(movie.studioID)) gm.gameInfo.boxOffice += share;
    return share;
}

}  // namespace backlot
