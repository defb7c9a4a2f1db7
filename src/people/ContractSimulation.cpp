#include "people/ContractSimulation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "studios/Studio.h"

namespace backlot {
namespace {

// Shortfall tolerance by chemistry colour, in Chemistry::Type order.
constexpr std::array<double, Chemistry::TYPE_COUNT> TOLERANCE = {0.10, 0.07, 0.08, 0.05, 0.04, 0.06};
static_assert(static_cast<int>(Chemistry::Type::Purple) == Chemistry::TYPE_COUNT - 1);
constexpr double SHORTFALL_MARGIN = 1e-9;

// Expected salary at the bottom of each one-star band and at the top of the last, per profession.
constexpr int BAND_COUNT = 5;
using SalaryBands = std::array<double, BAND_COUNT + 1>;
constexpr std::array<SalaryBands, Person::TYPE_COUNT> SALARY_BANDS = {{
    {0.1, 0.5, 3, 8, 15, 25},   // Actor
    {0.1, 0.5, 3, 7, 12, 20},   // Director
    {0.1, 0.5, 2, 5, 9, 14},    // Writer
}};
static_assert(static_cast<int>(Person::Type::Writer) == Person::TYPE_COUNT - 1);

const Studio* studioOf(GameManager& gameManager, const Movie& movie) {
    return gameManager.studioManager.getStudio(movie.studioID);
}

// Share of the expected salary a person asks for in points, by the studio's stars.
double pointShare(double stars) {
    if (stars >= 4) return Helper::rangeHelper(4, 5, 0.25, 0.4, stars);
    if (stars >= 3) return Helper::rangeHelper(3, 4, 0.1, 0.25, stars);
    if (stars >= 2) return Helper::rangeHelper(2, 3, 0.05, 0.1, stars);
    return Helper::rangeHelper(0, 1, 0.01, 0.05, stars);
}

// Weights of the average review, star power and overall rating in the value a star rating is drawn
// from, by profession, for a person without and with a scored job.
struct RatingWeights {
    std::int64_t review = 0;
    std::int64_t star = 0;
    std::int64_t overall = 0;
};
constexpr std::array<std::array<RatingWeights, 2>, Person::TYPE_COUNT> RATING_WEIGHTS = {{
    {{{0, 5, 2}, {6, 5, 2}}},  // Actor
    {{{0, 3, 2}, {6, 3, 2}}},  // Director
    {{{0, 0, 1}, {6, 0, 3}}},  // Writer
}};

// The weighted mean of the figures, kept as the weighted sum and the sum of the weights.
struct RatedValue {
    std::int64_t sum = 0;
    std::int64_t divisor = 1;
};

RatedValue ratedValue(int type, bool reviewed, std::int64_t review, std::int64_t star, std::int64_t overall) {
    if (type < 0 || type >= Person::TYPE_COUNT) return {};
    const RatingWeights& w = RATING_WEIGHTS[static_cast<std::size_t>(type)][reviewed ? 1 : 0];
    return {w.review * review + w.star * star + w.overall * overall, w.review + w.star + w.overall};
}

double starsFor(const RatedValue& value) {
    const double mean = static_cast<double>(value.sum) / static_cast<double>(value.divisor);
    return std::min(5.0, Helper::rangeHelper(35, 100, 0, 5, mean));
}

// Every weighted sum of figures within 0..100 is below this.
constexpr std::int64_t RATED_SUMS = 6 * 100 + 5 * 100 + 2 * 100 + 1;

}  // namespace

double ContractSimulation::getPersonEvaluation(GameManager& gameManager, const Person& person) {
    return getPersonEvaluation(person, person.getOverall(), person.getAverageReview(gameManager));
}

double ContractSimulation::getPersonEvaluation(const Person& person, int overallRating, int averageReview) {
    // Only a scored job (an average above 0) counts.
    return starsFor(ratedValue(static_cast<int>(person.type), averageReview > 0, averageReview, person.starPower,
                               overallRating));
}

double ContractSimulation::getSalaryEvaluation(const Person& person, double personStars) {
    const int type = static_cast<int>(person.type);
    if (type < 0 || type >= Person::TYPE_COUNT) return 1;
    const SalaryBands& bands = SALARY_BANDS[static_cast<std::size_t>(type)];
    // Five stars belongs to the last band.
    const int band = std::clamp(static_cast<int>(personStars), 0, BAND_COUNT - 1);
    const auto b = static_cast<std::size_t>(band);
    return Helper::rangeHelper(band, band + 1, bands[b], bands[b + 1], personStars);
}

double ContractSimulation::salaryEstimate(GameManager& gameManager, const Person& person) {
    return salaryEstimate(person, person.getOverall(), person.getAverageReview(gameManager));
}

double ContractSimulation::salaryEstimate(const Person& person, int overall, int averageReview) {
    const int type = static_cast<int>(person.type);
    const bool reviewed = averageReview > 0;
    const RatedValue value = ratedValue(type, reviewed, averageReview, person.starPower, overall);
    if (type < 0 || type >= Person::TYPE_COUNT || value.sum < 0 || value.sum >= RATED_SUMS)
        return getSalaryEvaluation(person, starsFor(value));
    // Figures within 0..100 give few different sums, and every search prices everyone: their salaries
    // are worked out once, by profession, without and with a scored job, and weighted sum.
    static const std::vector<double> table = [] {
        std::vector<double> salaries;
        salaries.reserve(static_cast<std::size_t>(Person::TYPE_COUNT * 2 * RATED_SUMS));
        for (int t = 0; t < Person::TYPE_COUNT; ++t) {
            Person profession;
            profession.type = static_cast<Person::Type>(t);
            for (const bool scored : {false, true}) {
                const std::int64_t divisor = ratedValue(t, scored, 0, 0, 0).divisor;
                for (std::int64_t sum = 0; sum < RATED_SUMS; ++sum)
                    salaries.push_back(getSalaryEvaluation(profession, starsFor({sum, divisor})));
            }
        }
        return salaries;
    }();
    return table[static_cast<std::size_t>((type * 2 + (reviewed ? 1 : 0)) * RATED_SUMS + value.sum)];
}

double ContractSimulation::getPointWorth(GameManager&, const Studio& studio) {
    // 0.2 % of the studio's cash, at most 2 million; a studio without cash offers worthless points
    // (never a negative worth, which would make points a penalty).
    double worth = std::max(0.0, std::min(0.2 * studio.cash, 200.0) / 100);
    const double stars = studio.prestige * 0.5;
    if (stars >= 4) worth *= Helper::rangeHelper(4, 5, 4, 5, stars);
    return worth;
}

double ContractSimulation::getContractWorth(GameManager& gameManager, const Studio& studio, double salary,
                                            double points) {
    return salary + points * getPointWorth(gameManager, studio);
}

double ContractSimulation::getTolerance(const Person& person) {
    const int colour = static_cast<int>(person.chemistry);
    if (colour < 0 || colour >= Chemistry::TYPE_COUNT) return 0;
    return TOLERANCE[static_cast<std::size_t>(colour)];
}

bool ContractSimulation::checkContract(GameManager& gameManager, const Movie& movie, const Person& person,
                                       double salary, double points) {
    if (salary < 0.1) return false;
    const double expected = salaryEstimate(gameManager, person);
    const Studio* studio = studioOf(gameManager, movie);
    const double worth = studio ? getContractWorth(gameManager, *studio, salary, points) : salary;
    const double shortfall = (expected - worth) / expected;
    // The margin keeps an offer of exactly the tolerated share (92 % of 10 ...) from failing on
    // floating-point noise; money is only ever meant to the thousandth.
    return shortfall <= 0 || getTolerance(person) + SHORTFALL_MARGIN >= shortfall;
}

double ContractSimulation::getSuggestedPoints(GameManager& gameManager, const Movie& movie, const Person& person) {
    const Studio* studio = studioOf(gameManager, movie);
    if (!studio) return 0;
    const double pointWorth = getPointWorth(gameManager, *studio);
    // Points from a studio without cash are worth nothing: ask for salary only.
    if (pointWorth <= 0) return 0;
    const double expected = salaryEstimate(gameManager, person);
    const double asked = expected * pointShare(studio->prestige * 0.5);
    if (asked <= 1) return 0;
    return Helper::round3(asked / (0.85 * pointWorth));
}

double ContractSimulation::getSuggestedSalary(GameManager& gameManager, const Movie& movie, const Person& person) {
    const double expected = salaryEstimate(gameManager, person);
    const Studio* studio = studioOf(gameManager, movie);
    const double pointWorth = studio ? getPointWorth(gameManager, *studio) : 0;
    return std::max(0.1, expected - getSuggestedPoints(gameManager, movie, person) * 0.85 * pointWorth);
}

bool ContractSimulation::interested(GameManager& gameManager, const Movie& movie, const Person& person) {
    if (person.busy(gameManager)) return false;
    switch (person.type) {
        case Person::Type::Writer:
            return !movie.writer;
        case Person::Type::Director:
            return !movie.director;
        case Person::Type::Actor:
            return movie.getRole(person) == "N/A" &&
                   std::any_of(movie.cast.begin(), movie.cast.end(), [](const Cast& c) { return !c.contract; });
    }
    return false;
}

}  // namespace backlot
