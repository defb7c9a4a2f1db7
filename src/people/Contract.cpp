/*
 * Turns a job's weekly scores into its final review, and saves and loads the contract. Writing and
 * reading take the same five fields in the same order, so a change to one needs its match in the
 * other. The string versions wrap the group versions, which a cast slot also calls to nest its
 * contract.
 */
#include "people/Contract.h"

#include <numeric>

#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/ContractSimulation.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveWriter.h"

namespace backlot {

void Contract::calculateFinalReview(const Movie& movie) {
    double score = 0;
    // Without weekly scores the sum starts and stays at 0, which avoids dividing by zero.
    if (!weeklyReview.empty())
        score = std::accumulate(weeklyReview.begin(), weeklyReview.end(), 0.0) / static_cast<double>(weeklyReview.size());
    const auto rating = static_cast<std::int32_t>(movie.rating);
    if (MovieRating::isValid(rating)) score *= MovieRating::REVIEW_FACTOR[static_cast<std::size_t>(rating)];
    review = Helper::roundToInt(Helper::getValue(score));
    weeklyReview.clear();
}

std::string Contract::output() const { return SaveWriter::textOf(*this); }

void Contract::output(SaveWriter& out) const {
    out.openGroup().text(personID).decimal(amount).decimal(points).integer(review).openList();
    for (const int score : weeklyReview) out.integer(score);
    out.closeList().closeGroup();
}

bool Contract::load(std::string_view line) {
    return RecordReader::read(line, [this](RecordReader& fields) { return read(fields); });
}

bool Contract::read(RecordReader& fields) {
    // No offer above the points a movie may give away at all is signed.
    static constexpr Bounds<double> POINTS{0, ContractSimulation::pointsLimit};
    // The list reader below appends, so old scores must go first; they stay gone even when the
    // read fails.
    weeklyReview.clear();
    return fields.text(personID) && fields.decimal(amount, Limits::AMOUNT) && fields.decimal(points, POINTS) &&
           fields.integer(review, Limits::REVIEW) &&
           fields.list([this](RecordReader& element) {
               int value = 0;
               // A list longer than the limit fails the whole read instead of being cut short.
               if (weeklyReview.size() == Movie::MOST_WEEKLY_REVIEWS || !element.integer(value, Limits::SCORE))
                   return false;
               weeklyReview.push_back(value);
               return true;
           });
}

}  // namespace backlot
