/*
 * Ranks movies by their gross in a given week, which it finds in the movie's weekly list at the
 * position week minus release week. The ranking looks up that week and the one before, drops
 * movies without a gross in the week and sorts the rest. The two grosses kept in an entry are what
 * the change text compares.
 */
#include "movies/BoxOfficeChart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "movies/Movie.h"

namespace backlot {

std::optional<double> BoxOfficeChart::grossInWeek(const Movie& movie, std::int32_t week) {
    if (movie.releaseWeek < 0 || week < movie.releaseWeek) return std::nullopt;
    const auto index = static_cast<std::size_t>(week - movie.releaseWeek);
    if (index >= movie.boxOffice.size()) return std::nullopt;
    return movie.boxOffice[index].amount;
}

double BoxOfficeChart::totalThrough(const Movie& movie, std::int32_t week) {
    if (movie.releaseWeek < 0 || week < movie.releaseWeek) return 0;
    // The release week itself counts, hence the + 1: for a release in week 5, week 7 sums three
    // entries, or fewer when the list is shorter.
    const std::size_t weeks = std::min(movie.boxOffice.size(), static_cast<std::size_t>(week - movie.releaseWeek) + 1);
    double total = 0;
    for (std::size_t i = 0; i < weeks; ++i) total += movie.boxOffice[i].amount;
    return total;
}

std::string BoxOfficeChart::changeText(const Entry& entry) {
    if (!entry.lastWeek) return "new";
    if (*entry.lastWeek <= 0) return "up";
    // The test above keeps zero out of the divisor. From 10 to 7 gives "-30 %", from 10 to 11.2
    // "+12 %".
    const long change = std::lround((entry.gross / *entry.lastWeek - 1) * 100);
    return fmt::format("{}{} %", change > 0 ? "+" : "", change);
}

std::vector<BoxOfficeChart::Entry> BoxOfficeChart::rank(const std::vector<const Movie*>& movies, std::int32_t week,
                                                        std::size_t n) {
    std::vector<Entry> entries;
    for (const Movie* movie : movies) {
        const std::optional<double> gross = grossInWeek(*movie, week);
        if (!gross) continue;
        entries.push_back({movie, *gross, grossInWeek(*movie, week - 1)});
    }
    const auto before = [](const Entry& a, const Entry& b) {
        // Identifiers settle ties, so the order of the incoming movies does not matter.
        if (a.gross != b.gross) return a.gross > b.gross;
        return a.movie->movieID < b.movie->movieID;
    };
    // Fewer than n movies may have a gross that week. Entries past the cut are erased, so they
    // need no sorting.
    const auto end = entries.begin() + static_cast<std::ptrdiff_t>(std::min(n, entries.size()));
    std::partial_sort(entries.begin(), end, entries.end(), before);
    entries.erase(end, entries.end());
    return entries;
}

std::vector<BoxOfficeChart::Entry> BoxOfficeChart::topTen(const GameManager& gm, std::int32_t week) {
    std::vector<const Movie*> movies;
    movies.reserve(gm.movieManager.allMovies.size());
    for (const auto& [id, movie] : gm.movieManager.allMovies) movies.push_back(movie.get());
    return rank(movies, week);
}

}  // namespace backlot
