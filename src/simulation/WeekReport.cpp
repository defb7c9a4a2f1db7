/*
 * Works out what happened to the player's films and award records over simulated weeks. One path
 * compares two moments: mark() copies the state before the weeks run, and since() reads the same
 * lists afterwards and reports the differences. The other, lastWeek(), has no earlier copy and
 * rebuilds a single week from release weeks, grosses and the award calendar. All three read the
 * studio from gameInfo and, without one, return just the week numbers.
 */
#include "simulation/WeekReport.h"

#include <algorithm>

#include "core/Founding.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/BoxOfficeChart.h"
#include "movies/Movie.h"
#include "simulation/AwardWeeks.h"

namespace backlot {

WeekReport::Mark WeekReport::mark(GameManager& gm) {
    Mark mark;
    mark.week = gm.gameInfo.week;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return mark;
    for (const std::string& id : studio->movies)
        if (const Movie* movie = gm.movieManager.getMovie(id); movie && movie->stage != MovieStage::Stage::Done)
            mark.stages.emplace(id, movie->stage);
    // Counts the whole list, including records that don't resolve, because since() uses this
    // number as an index into the same list.
    mark.awards = studio->awards.size();
    for (const std::string& id : studio->awards)
        if (const AwardInfo* award = gm.awardManager.getAwardInfo(id); award && award->status == AwardInfo::Status::Nomination)
            mark.openNominations.insert(id);
    return mark;
}

WeekReport WeekReport::since(GameManager& gm, const Mark& mark) {
    WeekReport report;
    report.firstWeek = mark.week;
    // The end is exclusive: a mark at week 10 read at week 13 covers weeks 10 to 12, so weeks()
    // gives 3.
    report.endWeek = gm.gameInfo.week;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return report;
    using Stage = MovieStage::Stage;
    for (const std::string& id : studio->movies) {
        // A film that joined the studio after the mark has no entry here either, so it is passed
        // over.
        const auto before = mark.stages.find(id);
        const Movie* movie = gm.movieManager.getMovie(id);
        // Finished before the mark, or unknown.
        if (before == mark.stages.end() || movie == nullptr) continue;
        const bool released = movie->stage == Stage::Release || movie->stage == Stage::Done;
        // When several weeks run at once, a film can open and reach Done between the two readings;
        // it then appears in both releases and finished.
        if (released && before->second != Stage::Release && !movie->boxOffice.empty()) report.releases.push_back(id);
        if (movie->stage == Stage::Done) report.finished.push_back(id);
    }
    for (std::size_t i = 0; i < studio->awards.size(); ++i) {
        const std::string& id = studio->awards[i];
        const AwardInfo* award = gm.awardManager.getAwardInfo(id);
        if (award == nullptr) continue;
        // New records are told by position, which holds only while the list grows at its end: with
        // 4 records at the mark, indexes 4 and up are new.
        const bool added = i >= mark.awards;
        if (added) report.nominations.push_back(id);
        // A record both added and won since the mark counts as a nomination and a win; an older
        // one counts only if it was still open at the mark.
        if (award->status == AwardInfo::Status::Winner && (added || mark.openNominations.contains(id)))
            report.wins.push_back(id);
    }
    return report;
}

WeekReport WeekReport::lastWeek(GameManager& gm) {
    WeekReport report;
    report.endWeek = gm.gameInfo.week;
    // A game stands at its first week until the player simulates one.
    report.firstWeek = report.endWeek > Founding::START_WEEK ? report.endWeek - 1 : report.endWeek;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr || report.weeks() == 0) return report;
    const int week = report.firstWeek;
    using Stage = MovieStage::Stage;
    for (const std::string& id : studio->movies) {
        const Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr || (movie->stage != Stage::Release && movie->stage != Stage::Done)) continue;
        if (movie->releaseWeek == week && !movie->boxOffice.empty()) report.releases.push_back(id);
        // A film finishes in the week of its last gross.
        if (movie->stage == Stage::Done && BoxOfficeChart::grossInWeek(*movie, week)) report.finished.push_back(id);
    }
    // The festivals' events stand in the calendar for two weeks: only those new this week were decided last week.
    const std::vector<AwardWeeks::Event> now = AwardWeeks::of(report.endWeek);
    const std::vector<AwardWeeks::Event> before = AwardWeeks::of(week);
    // A show's nominees stand as its nominations or, at a festival, its auction.
    const auto decided = [&](std::int32_t show, bool winners) {
        for (const AwardWeeks::Event& event : now) {
            // With endWeek 11, an event listed for both week 10 and week 11 is old news; one
            // listed only for 11 was decided in week 10.
            if (event.show != show || std::find(before.begin(), before.end(), event) != before.end()) continue;
            if ((event.kind == AwardWeeks::Kind::Winners) == winners) return true;
        }
        return false;
    };
    const int year = Helper::getYear(week);
    for (const std::string& id : studio->awards) {
        const AwardInfo* award = gm.awardManager.getAwardInfo(id);
        // decided() matches on the show alone, so without this test the same show's records from
        // other years would be reported again.
        if (award == nullptr || award->year != year) continue;
        if (decided(award->awardShowID, false)) report.nominations.push_back(id);
        if (award->status == AwardInfo::Status::Winner && decided(award->awardShowID, true)) report.wins.push_back(id);
    }
    return report;
}

}  // namespace backlot
