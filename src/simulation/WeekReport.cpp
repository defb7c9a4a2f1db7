/*
 * Finds what changed for the player's studio by holding its live lists against an earlier
 * snapshot. Both functions resolve ids through the movie and award managers and skip those that
 * give no record. Without a studio, they return with only the week numbers filled in.
 */
#include "simulation/WeekReport.h"

#include "core/GameManager.h"
#include "movies/Movie.h"

namespace backlot {

WeekReport::Mark WeekReport::mark(GameManager& gm) {
    Mark mark;
    mark.week = gm.gameInfo.week;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return mark;
    for (const std::string& id : studio->movies)
        if (const Movie* movie = gm.movieManager.getMovie(id); movie && movie->stage != MovieStage::Stage::Done)
            mark.stages.emplace(id, movie->stage);
    // The count later serves as an index: with 4 records here and 6 afterwards, positions 4 and 5
    // are new. This relies on the list growing only at its end in between.
    mark.awards = studio->awards.size();
    for (const std::string& id : studio->awards)
        if (const AwardInfo* award = gm.awardManager.getAwardInfo(id); award && award->status == AwardInfo::Status::Nomination)
            mark.openNominations.insert(id);
    return mark;
}

WeekReport WeekReport::since(GameManager& gm, const Mark& mark) {
    WeekReport report;
    report.firstWeek = mark.week;
    report.endWeek = gm.gameInfo.week;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return report;
    using Stage = MovieStage::Stage;
    for (const std::string& id : studio->movies) {
        const auto before = mark.stages.find(id);
        const Movie* movie = gm.movieManager.getMovie(id);
        // Finished before the mark, or unknown.
        if (before == mark.stages.end() || movie == nullptr) continue;
        const bool released = movie->stage == Stage::Release || movie->stage == Stage::Done;
        // A film that opened and finished within the same span lands in both lists; one already in
        // Release at the mark can only be finished.
        if (released && before->second != Stage::Release && !movie->boxOffice.empty()) report.releases.push_back(id);
        if (movie->stage == Stage::Done) report.finished.push_back(id);
    }
    for (std::size_t i = 0; i < studio->awards.size(); ++i) {
        const std::string& id = studio->awards[i];
        const AwardInfo* award = gm.awardManager.getAwardInfo(id);
        if (award == nullptr) continue;
        const bool added = i >= mark.awards;
        if (added) report.nominations.push_back(id);
        // An older record counts as a win only if it was still open at the mark, so earlier wins
        // are not reported again.
        if (award->status == AwardInfo::Status::Winner && (added || mark.openNominations.contains(id)))
            report.wins.push_back(id);
    }
    return report;
}

}  // namespace backlot
