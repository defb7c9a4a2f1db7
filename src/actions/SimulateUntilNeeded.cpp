/*
 * Simulates week after week until something new asks for the player. run takes the keys from needs
 * once before the first week, then hands SimulateWeeks a stop test that compares each later week's
 * keys with them; reasonOf turns a new key into a reason and describe turns the reason into text.
 * The key prefixes tie needs to reasonOf, so both must change together.
 */
#include "actions/SimulateUntilNeeded.h"

#include <algorithm>
#include <fmt/format.h>

#include "actions/SimulateWeeks.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "simulation/AwardWeeks.h"
#include "simulation/WeekReport.h"
#include "studios/Studio.h"

namespace backlot {

std::set<std::string> SimulateUntilNeeded::needs(GameManager& gm) {
    std::set<std::string> out;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return out;
    for (const std::string& id : studio->movies) {
        const Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr) continue;
        switch (movie->stage) {
            case MovieStage::Stage::Script:
                if (!movie->writer) out.insert("hire:writer:" + id);
                break;
            // Director first: open cast slots count as a need only once the director is signed,
            // and several open slots share one key.
            case MovieStage::Stage::Casting:
                if (!movie->director)
                    out.insert("hire:director:" + id);
                else if (std::any_of(movie->cast.begin(), movie->cast.end(), [](const Cast& c) { return !c.contract; }))
                    out.insert("hire:cast:" + id);
                break;
            case MovieStage::Stage::Marketing: out.insert("release:" + id); break;
            default: break;
        }
    }
    const std::int32_t week = gm.gameInfo.week;
    const int year = Helper::getYear(week);
    // The year in the keys makes next year's show a new need, and the kind keeps a show's
    // nominations apart from its winners.
    for (const AwardWeeks::Event& event : AwardWeeks::of(week)) {
        if (event.kind == AwardWeeks::Kind::Auction)
            out.insert(fmt::format("auction:{}:Y{}", event.show, year));
        else
            out.insert(fmt::format("award:{}:{}:Y{}", event.show, static_cast<int>(event.kind), year));
    }
    if (studio->getSpendableCash(gm) < LOW_CASH) out.insert("cash");
    return out;
}

SimulateUntilNeeded::Reason SimulateUntilNeeded::reasonOf(const std::string& need) {
    if (need.starts_with("hire:")) return Reason::Hire;
    if (need.starts_with("release:")) return Reason::Release;
    if (need.starts_with("auction:")) return Reason::Auction;
    if (need.starts_with("award:")) return Reason::AwardShow;
    if (need == "cash") return Reason::LowCash;
    return Reason::None;
}

SimulateUntilNeeded::Result SimulateUntilNeeded::run(GameManager& gm) {
    // Not refreshed during the run: a need already there, such as low cash, does not stop it even
    // if it goes away and comes back.
    const std::set<std::string> before = needs(gm);
    Result result;
    WeekReport::Mark mark = WeekReport::mark(gm);
    result.weeks = SimulateWeeks::apply(gm, MAX_WEEKS, [&] {
        // A film leaving theaters ends the run at once and outranks the new needs of that week.
        if (!WeekReport::since(gm, mark).finished.empty()) {
            result.reason = Reason::LeftTheaters;
            return true;
        }
        // Moved on after each week, so the next report covers one week only.
        mark = WeekReport::mark(gm);
        // The first need that is new, in the order of the reasons' importance.
        for (const std::string& need : needs(gm)) {
            if (before.contains(need)) continue;
            const Reason reason = reasonOf(need);
            // The enum's order is the ranking. Keys come alphabetically, so with a new auction and
            // a new hire the hire replaces the auction.
            if (reason != Reason::None && (result.reason == Reason::None || reason < result.reason)) result.reason = reason;
        }
        return result.reason != Reason::None;
    });
    return result;
}

std::string SimulateUntilNeeded::describe(const Result& result) {
    switch (result.reason) {
        case Reason::Hire: return "Stopped: a film needs a hire";
        case Reason::Release: return "Stopped: a film is ready to release";
        case Reason::Auction: return "Stopped: a festival auction is on";
        case Reason::AwardShow: return "Stopped: an award show";
        case Reason::LeftTheaters: return "Stopped: a film left theaters";
        case Reason::LowCash: return "Stopped: cash is running low";
        case Reason::None: break;
    }
    return {};
}

}  // namespace backlot
