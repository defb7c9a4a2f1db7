/*
 * Works out the figures of the player's studio afresh from the game at each call. films() turns
 * the studio's ids into movies, and the other functions start from it, directly or through
 * forEachAward(), so without a studio they give zero, false or an empty list. Grosses are dated by
 * counting boxOffice entries as weeks from the release week.
 */
#include "career/CareerFigures.h"

#include <algorithm>
#include <tuple>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {

namespace {

// The award records of the player's films, each once.
void forEachAward(GameManager& gm, const std::function<void(const AwardInfo&)>& visit) {
    for (const Movie* movie : CareerFigures::films(gm)) {
        for (const std::string& id : movie->awards) {
            if (const AwardInfo* award = gm.awardManager.getAwardInfo(id)) visit(*award);
        }
    }
}

}  // namespace

std::vector<const Movie*> CareerFigures::films(GameManager& gm) {
    std::vector<const Movie*> out;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return out;
    out.reserve(studio->movies.size());
    for (const std::string& id : studio->movies) {
        // An id without a movie is left out, so callers need no null check, but the list can be
        // shorter than the studio's own.
        if (const Movie* movie = gm.movieManager.getMovie(id)) out.push_back(movie);
    }
    return out;
}

std::vector<const Movie*> CareerFigures::releasedIn(GameManager& gm, std::int32_t year) {
    std::vector<const Movie*> out;
    for (const Movie* movie : films(gm)) {
        // A release week alone is not enough: the film counts once it has at least one box office
        // entry.
        if (movie->releaseWeek >= 0 && !movie->boxOffice.empty() && Helper::getYear(movie->releaseWeek) == year)
            out.push_back(movie);
    }
    return out;
}

double CareerFigures::boxOfficeIn(GameManager& gm, std::int32_t year) {
    double total = 0;
    for (const Movie* movie : films(gm)) {
        if (movie->releaseWeek < 0) continue;
        for (std::size_t i = 0; i < movie->boxOffice.size(); ++i) {
            // Each entry is dated on its own, so a run can span two years: for a film released in
            // the last week of year 3, entry 0 counts for year 3 and entry 1 for year 4.
            if (Helper::getYear(movie->releaseWeek + static_cast<std::int32_t>(i)) == year)
                total += movie->boxOffice[i].amount;
        }
    }
    return total;
}

double CareerFigures::boxOfficeSince(GameManager& gm, std::int32_t since) {
    double total = 0;
    for (const Movie* movie : films(gm)) {
        if (movie->releaseWeek < 0) continue;
        for (std::size_t i = 0; i < movie->boxOffice.size(); ++i) {
            // With a release in week 100 and `since` at 102, entries 0 and 1 are left out and the
            // sum begins at entry 2.
            if (movie->releaseWeek + static_cast<std::int32_t>(i) >= since) total += movie->boxOffice[i].amount;
        }
    }
    return total;
}

int CareerFigures::awards(GameManager& gm, std::int32_t year, bool winsOnly, std::int32_t show) {
    int count = 0;
    forEachAward(gm, [&](const AwardInfo& award) {
        if (year >= 0 && award.year != year) return;
        if (show >= 0 && award.awardShowID != show) return;
        if (winsOnly && award.status != AwardInfo::Status::Winner) return;
        ++count;
    });
    return count;
}

std::vector<const AwardInfo*> CareerFigures::wins(GameManager& gm) {
    std::vector<const AwardInfo*> out;
    forEachAward(gm, [&](const AwardInfo& award) {
        if (award.status == AwardInfo::Status::Winner) out.push_back(&award);
    });
    // Being stable, the sort keeps awards equal in all three fields in the order of the studio's
    // films.
    std::stable_sort(out.begin(), out.end(), [](const AwardInfo* a, const AwardInfo* b) {
        return std::tie(a->year, a->awardShowID, a->category) < std::tie(b->year, b->awardShowID, b->category);
    });
    return out;
}

bool CareerFigures::won(GameManager& gm, std::int32_t show, AwardInfo::Category category) {
    bool found = false;
    forEachAward(gm, [&](const AwardInfo& award) {
        // forEachAward() can't be stopped early, so a win once found is carried through the
        // remaining visits.
        found = found || (award.awardShowID == show && award.category == category &&
                          award.status == AwardInfo::Status::Winner);
    });
    return found;
}

}  // namespace backlot
