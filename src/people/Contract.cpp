#include "people/Contract.h"

#include <numeric>

#include "core/Helper.h"
#include "movies/Movie.h"

namespace backlot {

void Contract::calculateFinalReview(const Movie& movie) {
    double score = 0;
    if (!weeklyReview.empty())
        score = std::accumulate(weeklyReview.begin(), weeklyReview.end(), 0.0) / static_cast<double>(weeklyReview.size());
    const auto rating = static_cast<std::int32_t>(movie.rating);
    if (MovieRating::isValid(rating)) score *= MovieRating::REVIEW_FACTOR[static_cast<std::size_t>(rating)];
    review = Helper::roundToInt(Helper::getValue(score));
    weeklyReview.clear();
}

}  // namespace backlot
