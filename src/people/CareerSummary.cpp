#include "people/CareerSummary.h"

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/Person.h"

namespace backlot {
namespace {

bool isFinal(GameManager& gameManager, const Movie& movie) {
    return movie.stage == MovieStage::Stage::Done && !gameManager.movieManager.activeMovies.contains(movie.movieID);
}

bool holds(const Person& person, const Movie& movie) {
    if (person.type == Person::Type::Writer) return movie.stage == MovieStage::Stage::Script;
    return movie.stage == MovieStage::Stage::Casting || movie.stage == MovieStage::Stage::Filming;
}

}  // namespace

CareerSummary::Figures CareerSummary::figures(GameManager& gameManager, const Person& person) {
    // Adds one movie's share to the totals; a movie that is gone adds nothing.
    const auto add = [&](const Movie* movie, double& gross, double& earned, double& sum, int& count) {
        if (!movie) return;
        const double total = movie->totalBoxOffice();
        gross += total;
        const Contract* contract = movie->getContract(person);
        if (!contract) return;
        earned += contract->amount + total * contract->points / 100;
        if (contract->review == -1) return;
        sum += contract->review;
        ++count;
    };
    const std::vector<std::string>& movies = person.movies;
    for (; settled < movies.size(); ++settled) {
        const Movie* movie = gameManager.movieManager.getMovie(movies[settled]);
        if (!movie || !isFinal(gameManager, *movie)) break;
        add(movie, boxOffice, earnings, reviewSum, reviewCount);
    }
    Figures result{false, boxOffice, earnings, 0};
    double reviews = reviewSum;
    int reviewed = reviewCount;
    // A finished job keeps the person off the market for the rest of that week and three more; the rule
    // only applies to someone who has signed for a movie.
    result.busy = !movies.empty() && gameManager.gameInfo.week - person.lastWorked < 4;
    for (std::size_t i = settled; i < movies.size(); ++i) {
        const Movie* movie = gameManager.movieManager.getMovie(movies[i]);
        if (movie && holds(person, *movie)) result.busy = true;
        add(movie, result.boxOffice, result.earnings, reviews, reviewed);
    }
    result.averageReview = reviewed == 0 ? 0 : Helper::roundToInt(reviews / reviewed);
    return result;
}

}  // namespace backlot
