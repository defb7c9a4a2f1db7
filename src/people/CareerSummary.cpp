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

void CareerSummary::Totals::add(const Share& share) {
    boxOffice += share.boxOffice;
    earnings += share.earnings;
    if (share.review == -1) return;
    reviewSum += share.review;
    ++reviewCount;
}

CareerSummary::Share CareerSummary::shareOf(const Movie& movie, const Person& person) {
    Share share;
    share.boxOffice = movie.totalBoxOffice();
    if (const Contract* contract = movie.getContract(person)) {
        share.earnings = contract->amount + share.boxOffice * contract->points / 100;
        share.review = contract->review;
    }
    return share;
}

CareerSummary::Figures CareerSummary::figures(GameManager& gameManager, const Person& person) {
    const std::vector<std::string>& movies = person.movies;
    Totals totals = head;
    // A finished job keeps the person off the market for the rest of that week and three more; the rule
    // only applies to someone who has signed for a movie.
    bool busy = !movies.empty() && gameManager.gameInfo.week - person.lastWorked < 4;
    for (std::size_t i = 0; settled + i < movies.size(); ++i) {
        if (i < finished.size() && finished[i]) {
            totals.add(*finished[i]);
            continue;
        }
        // A movie that no longer exists adds nothing.
        const Movie* movie = gameManager.movieManager.getMovie(movies[settled + i]);
        if (!movie) continue;
        const Share share = shareOf(*movie, person);
        totals.add(share);
        if (isFinal(gameManager, *movie)) {
            if (finished.size() <= i) finished.resize(i + 1);
            finished[i] = share;
        } else if (holds(person, *movie)) {
            busy = true;
        }
    }
    // Fold the finished movies at the front; adding them to the head in order keeps the same sums.
    std::size_t folded = 0;
    while (folded < finished.size() && finished[folded]) head.add(*finished[folded++]);
    finished.erase(finished.begin(), finished.begin() + static_cast<std::ptrdiff_t>(folded));
    settled += folded;
    const int averageReview = totals.reviewCount == 0 ? 0 : Helper::roundToInt(totals.reviewSum / totals.reviewCount);
    return {busy, totals.boxOffice, totals.earnings, averageReview};
}

}  // namespace backlot
