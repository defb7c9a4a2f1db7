#include "people/Contract.h"

#include <numeric>

#include "core/Helper.h"
#include "movies/Movie.h"
#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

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

std::string Contract::output() const { return SaveWriter::textOf(*this); }

void Contract::output(SaveWriter& out) const {
    out.openGroup().text(personID).decimal(amount).decimal(points).integer(review).openList();
    for (const int score : weeklyReview) out.integer(score);
    out.closeList().closeGroup();
}

bool Contract::load(std::string_view line) {
    thread_local std::vector<Parser::Val> v;
    if (!Parser::readLine(line, "[%s,%f,%f,%i,%ls]", v)) return false;
    weeklyReview.clear();
    for (const auto& word : v[4].words) {
        const auto value = Parser::readInt(word);
        if (!value) return false;
        weeklyReview.push_back(*value);
    }
    personID = std::move(v[0].s);
    amount = v[1].f;
    points = v[2].f;
    review = v[3].i;
    return true;
}

}  // namespace backlot
