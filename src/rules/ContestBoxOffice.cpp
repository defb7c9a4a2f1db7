/*
 * Turns the films in theaters into one week of grosses under the Contest rules. A first pass works
 * out each film's own factors and adds up their demand and budgets; only then are the shared
 * competition and ticket price known, and a second pass completes the factors, pays out and
 * records the results. The small factor functions are pure and sit near 1 for an average film.
 * Random luck is seeded by world, film and week, so it does not depend on the order of the films.
 */
#include "rules/ContestBoxOffice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/SeedStream.h"
#include "movies/MarketingManager.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "rules/ContestFinance.h"
#include "rules/ContestGross.h"
#include "simulation/GrossFactors.h"
#include "simulation/LoadedCauses.h"
#include "simulation/TicketSalesSimulation.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioManager.h"

namespace backlot {
namespace {

// How each story arc suits each genre, in percent of the gross (genres in their order; arcs Rags to
// Riches, Riches to Rags, Man in a Hole, Icarus, Cinderella, Oedipus). Light genres like rising arcs,
// dark ones falls.
constexpr std::array<std::array<int, MovieArc::COUNT>, MovieGenre::COUNT> ARC_FIT = {{
    {3, -6, 8, -2, 0, -4},   // Action
    {6, -6, 6, -2, 2, -5},   // Adventure
    {5, -7, 2, -4, 8, -8},   // Comedy
    {0, 2, 0, 8, -6, 3},     // Crime
    {0, 4, 2, 5, -3, 6},     // Drama
    {3, -6, 5, -2, 7, -3},   // Fantasy
    {1, 6, 0, 7, -5, 3},     // Historical
    {-5, 7, 3, 0, -8, 5},    // Horror
    {6, -5, 0, -3, 9, -7},   // Musical
    {-3, 0, 6, 2, -4, 6},    // Mystery
    {-5, 6, 0, 9, -7, 4},    // Noir
    {3, -4, 4, -3, 9, -6},   // Romance
    {0, -4, 6, 5, 0, 2},     // Sci-fi
    {9, -6, 6, -3, 3, -6},   // Sports
    {-3, 0, 7, 3, -6, 5},    // Thriller
    {4, 1, 5, 5, -5, -2},    // Western
}};

// How strongly the table above moves the gross.
constexpr double ARC_STRENGTH = 1.5;

const Franchise* franchiseOf(GameManager& gm, const Movie& movie) {
    return gm.franchiseManager.getFranchise(movie.franchiseID);
}

// Active films at other stages are passed over by the weekly run and neither earn nor compete.
bool inTheaters(const Movie& movie) {
    return movie.stage == MovieStage::Stage::Release || movie.stage == MovieStage::Stage::Done;
}

}  // namespace

// Reach 0 gives 0.12 and reach 8 about 0.12 + 0.88 * 0.63 = 0.68; more reach adds less and less
// and never takes the share past 1. Negative reach counts as 0.
double ContestBoxOffice::awareness(double campaignReach) {
    return BASE_AWARENESS + (1 - BASE_AWARENESS) * (1 - std::exp(-std::max(0.0, campaignReach) / REACH_SCALE));
}

// Returns a multiplier on awareness, not a new share. With half the audience aware, a review of
// 100 and one week out, the unaware fall from 0.5 to 0.5 * 0.65 = 0.325, so the result is 0.675 /
// 0.5 = 1.35.
double ContestBoxOffice::wordOfMouth(double aware, int review, int weeksOut) {
    const double rate = WORD_OF_MOUTH * std::clamp((review - WOM_REVIEW) / (100.0 - WOM_REVIEW), 0.0, 1.0);
    // Also keeps an awareness of 0 out of the division below.
    if (rate <= 0 || weeksOut <= 0 || aware <= 0) return 1;
    const double unaware = (1 - aware) * std::pow(1 - rate, weeksOut);
    return (1 - unaware) / aware;
}

// A review of 60 gives 1 and one of 100 about 1.85. Reviews under 5 count as 5, so the factor
// never drops to 0 and wipes out the gross.
double ContestBoxOffice::reviewFactor(int review) {
    return std::pow(std::max(review, 5) / AVERAGE_REVIEW, REVIEW_POWER);
}

// Linear: power 0 gives 0.75, 120 gives 1 and 300 gives 1.375.
double ContestBoxOffice::starFactor(int starPower) {
    return 1 + STAR_WEIGHT * (starPower - AVERAGE_STARS) / AVERAGE_STARS;
}

double ContestBoxOffice::franchiseFactor(int popularity) {
    return 1 + FRANCHISE_WEIGHT * (popularity - AVERAGE_FRANCHISE) / 100.0;
}

// Comedy with Cinderella has 8 in the table, so 1 + 1.5 * 8 / 100 = 1.12.
double ContestBoxOffice::arcFactor(MovieGenre::Genre genre, MovieArc::Arc arc) {
    const auto g = static_cast<std::size_t>(genre);
    const auto a = static_cast<std::size_t>(arc);
    // A value outside the table is neutral; a negative one turns into a huge unsigned index and is
    // caught here too.
    if (g >= ARC_FIT.size() || a >= MovieArc::COUNT) return 1;
    return 1 + ARC_STRENGTH * ARC_FIT[g][a] / 100.0;
}

// Runs from 0.42 to 0.67; a review of 60 keeps 0.57 of the audience from week to week.
double ContestBoxOffice::legs(int review) { return LEGS_BASE + LEGS_REVIEW * std::clamp(review, 0, 100) / 100.0; }

ContestGross ContestBoxOffice::factorsOf(GameManager& gm, const Movie& movie, int week, int starPower) {
    ContestGross g;
    g.week = week;
    // A film without a release week, or one released later than `week`, counts as being in its
    // first week.
    const int weeksOut = movie.releaseWeek < 0 ? 0 : std::max(0, week - movie.releaseWeek);
    const int review = std::max(movie.review, 0);
    const auto& base = MarketingManager::BASE_REACH;
    // The base reach is taken off because BASE_AWARENESS already stands for what a film has
    // without a campaign.
    const double reach = gm.marketingManager.getReach(movie, 3) - (base[0] + base[1] + base[2]);
    g.awareness = awareness(reach);
    g.wordOfMouth = wordOfMouth(g.awareness, review, weeksOut);
    g.reviews = reviewFactor(review);
    g.stars = starFactor(starPower);
    const Franchise* franchise = franchiseOf(gm, movie);
    // No franchise counts as popularity 0, which gives 0.85 rather than the neutral 1.
    g.franchise = franchiseFactor(franchise == nullptr ? 0 : franchise->popularity);
    g.genre = gm.gameInfo.genrePopularity.getTrend(static_cast<int>(movie.genre)) / AVERAGE_GENRE;
    g.storyArc = arcFactor(movie.genre, movie.arc);
    g.ratingRuntime = TicketSalesSimulation::getRatingFactor(movie) * TicketSalesSimulation::getRuntimeFactor(movie);
    g.season = TicketSalesSimulation::getMultiplier(movie, Helper::getWeek(week));
    // The release week has exponent 0 and so no decay; two weeks later a film reviewed 60 is at
    // 0.57 * 0.57, about 0.32.
    g.decay = std::pow(legs(review), weeksOut);
    // Key 0 is the film's buzz; a week's luck is keyed by its absolute week, never 0 in play.
    SeedStream buzz(gm.founding.worldSeed, movie.movieID, 0);
    SeedStream luck(gm.founding.worldSeed, movie.movieID, static_cast<std::uint64_t>(week));
    // A normal deviate (Box-Muller) for the buzz; its mean stays 1.
    const double u = 1 - buzz.unit(), v = buzz.unit();
    // The 1 - unit() above turns a draw of 0 into log(1), not log(0).
    const double normal = std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    // Taking off half the squared spread holds the mean at 1. The median film gets exp(-0.32),
    // about 0.73; one a deviation above it gets exp(0.48), about 1.62.
    const double filmBuzz = std::exp(BUZZ_SPREAD * normal - BUZZ_SPREAD * BUZZ_SPREAD / 2);
    g.luck = filmBuzz * luck.uniform(1 - LUCK_SPREAD, 1 + LUCK_SPREAD);
    return g;
}

void ContestBoxOffice::simulateWeek(GameManager& gm) {
    const int week = gm.gameInfo.week;
    std::vector<Movie*> movies;
    std::vector<ContestGross> grosses;
    std::vector<int> stars;
    double demand = 0, cost = 0;
    for (const std::string& id : gm.movieManager.activeMovies) {
        Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr || !inTheaters(*movie)) continue;
        movies.push_back(movie);
        stars.push_back(TicketSalesSimulation::getStarPower(gm, *movie));
        grosses.push_back(factorsOf(gm, *movie, week, stars.back()));
        demand += grosses.back().demand();
        cost += movie->getBudget(gm);
    }
    // With no film playing, no market week is recorded, and the average cost below would divide by
    // zero.
    if (movies.empty()) return;
    // The sum includes the film's own demand, so even a lone film loses some. A total of 4 leaves
    // 0.5, one of 12 leaves 0.25.
    const double competition = 1 / (1 + demand / CAPACITY);
    // An average budget of 80 gives a price of 2; one of 10 would give 0.25 and is raised to 0.5.
    const double ticketPrice =
        std::max(MIN_TICKET_PRICE, cost / static_cast<double>(movies.size()) / REFERENCE_COST);

    MarketWeek market;
    market.week = week;
    market.moviesInTheaters = static_cast<std::int32_t>(movies.size());
    // Below any real gross, so a week of zero grosses still has a leader. On a tie the earlier
    // film stays.
    double leaderGross = -1;
    for (std::size_t i = 0; i < movies.size(); ++i) {
        Movie& movie = *movies[i];
        ContestGross& g = grosses[i];
        // Both shared factors must be in place before gross() is called, as it multiplies by them.
        g.competition = competition;
        g.ticketPrice = ticketPrice;
        const double gross = g.gross();
        GrossBreakdown b;
        b.week = week;
        b.moviesInTheaters = market.moviesInTheaters;
        b.reach = gm.marketingManager.getReach(movie, 3);
        // The breakdown's fields carry Contest figures here: the week's total demand, and below it
        // the competition factor, the same for all films.
        b.reachTotal = demand;
        b.marketShare = competition;
        b.trend = gm.gameInfo.genrePopularity.getTrend(static_cast<int>(movie.genre)) / 100.0;
        b.decay = g.decay;
        b.base = g.demand();
        b.seasonalMultiplier = g.season;
        b.ratingFactor = TicketSalesSimulation::getRatingFactor(movie);
        b.runtimeFactor = TicketSalesSimulation::getRuntimeFactor(movie);
        b.noise = g.luck;
        b.marketGross = gross;
        b.studioShare = TicketSalesSimulation::distribute(gm, gross, movie);
        // Only the record and the lender's cut are handled by this call; a film whose studio is
        // not found skips it.
        if (Studio* studio = gm.studioManager.getStudio(movie.studioID))
            ContestFinance::earned(gm, *studio, b.studioShare);
        movie.addBoxOffice(gross);
        b.gross = Helper::round3(gross);
        movie.grossBreakdown.push_back(b);
        LoadedCauses::settle(gm.movieManager, movie);
        const Franchise* franchise = franchiseOf(gm, movie);
        movie.grossFactors.push_back(GrossFactors::keep(b, stars[i],
                                                        franchise == nullptr ? 0.0 : franchise->popularity,
                                                        std::max(movie.review, 0)));
        // Given the rounded gross, so that the causes add up to the figure kept in the breakdown.
        movie.grossCauses.push_back(g.explain(b.gross));
        if (gross > leaderGross) {
            leaderGross = gross;
            market.leaderID = movie.movieID;
        }
    }
    gm.movieManager.marketWeeks.push_back(std::move(market));
}

}  // namespace backlot
