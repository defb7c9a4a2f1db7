#include "simulation/ReleaseOutlook.h"

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "simulation/TicketSalesSimulation.h"

namespace backlot {
namespace {

// The absolute weeks in which a movie will earn a gross, from what is set now; first > last when none.
struct Run {
    int first = 0, last = -1;
};

// A countdown of k set while the game shows week W opens the movie in the simulation of week W + k - 1,
// and a movie earns seven grosses from its opening week; a movie in theaters with `weeksLeft` L earns
// in the weeks W to W + L - 1.
Run runOf(const Movie& movie, int currentWeek) {
    constexpr int GROSSES = 7;
    if (movie.stage == MovieStage::Stage::Release) return {currentWeek, currentWeek + movie.weeksLeft - 1};
    if (movie.stage == MovieStage::Stage::Marketing && !movie.onHold()) {
        const int opening = currentWeek + movie.weeksLeft - 1;
        return {opening, opening + GROSSES - 1};
    }
    return {};
}

}  // namespace

ReleaseOutlook ReleaseOutlook::of(GameManager& gm, const Movie& movie, int wait) {
    ReleaseOutlook outlook;
    outlook.wait = wait;
    const int currentWeek = gm.gameInfo.week;
    outlook.releaseWeek = currentWeek + wait - 1;
    const TicketSalesSimulation::Bonus bonus = TicketSalesSimulation::getBonus(movie, Helper::getWeek(outlook.releaseWeek));
    outlook.bonus = bonus.factor;
    outlook.bonusName = bonus.name;

    double biggestReach = -1;
    for (const std::string& id : gm.movieManager.activeMovies) {
        const Movie* other = gm.movieManager.getMovie(id);
        if (other == nullptr || other->movieID == movie.movieID) continue;
        const Run run = runOf(*other, currentWeek);
        if (outlook.releaseWeek < run.first || outlook.releaseWeek > run.last) continue;
        ++outlook.filmsDue;
        const double reach = gm.marketingManager.getReach(*other, 3);
        if (reach > biggestReach) {
            biggestReach = reach;
            outlook.biggestID = other->movieID;
        }
    }
    return outlook;
}

std::vector<ReleaseOutlook> ReleaseOutlook::ahead(GameManager& gm, const Movie& movie, int weeks) {
    std::vector<ReleaseOutlook> list;
    for (int wait = 1; wait <= weeks; ++wait) list.push_back(of(gm, movie, wait));
    return list;
}

}  // namespace backlot
