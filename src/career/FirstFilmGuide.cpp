/*
 * Finds the studio's furthest film and derives from its state which first-film steps are done and
 * which comes next. The steps are ticked off first, and the next one is then the first gap,
 * provided the film's stage allows it now.
 */
#include "career/FirstFilmGuide.h"

#include <algorithm>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot {
namespace {

using Stage = MovieStage::Stage;
using Step = FirstFilmGuide::Step;

// Compares the enum's numbers, so the stages must stay declared in the order a film goes through
// them.
bool past(const Movie& movie, Stage stage) { return static_cast<int>(movie.stage) > static_cast<int>(stage); }

// The stage a film must be in before the step can be taken.
Stage stageOf(Step step) {
    switch (step) {
        case Step::Script:
        case Step::Writer: return Stage::Script;
        case Step::Director:
        case Step::Cast: return Stage::Casting;
        case Step::Market:
        case Step::Release:
        case Step::Simulate: break;
    }
    return Stage::Marketing;
}

}  // namespace

FirstFilmGuide::Progress FirstFilmGuide::of(GameManager& gm) {
    Progress progress;
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) {
        progress.finished = true;
        return progress;
    }
    // The film furthest along is the one the guide follows; the first of equals.
    const Movie* film = nullptr;
    for (const std::string& id : studio->movies) {
        const Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr) continue;
        if (past(*movie, Stage::Marketing)) {
            // Returns before any step is ticked, so a finished progress has all its `done` flags
            // false.
            progress.finished = true;
            return progress;
        }
        if (film == nullptr || past(*movie, film->stage)) film = movie;
    }
    if (film == nullptr) return progress;
    progress.stage = film->stage;

    const auto at = [&progress](Step step) -> bool& { return progress.done[static_cast<std::size_t>(step)]; };
    at(Step::Script) = true;
    // Being past the stage is enough, so a step once left behind stays done whatever the field
    // holds now.
    at(Step::Writer) = film->writer.has_value() || past(*film, Stage::Script);
    at(Step::Director) = film->director.has_value() || past(*film, Stage::Casting);
    // The test for an empty cast is needed because all_of() is true for an empty range.
    at(Step::Cast) = past(*film, Stage::Casting) ||
                     (!film->cast.empty() &&
                      std::all_of(film->cast.begin(), film->cast.end(), [](const Cast& c) { return c.contract.has_value(); }));
    at(Step::Market) = !film->marketing.empty();
    // A countdown set; 0 weeks holds the film.
    at(Step::Release) = film->stage == Stage::Marketing && !film->onHold();

    progress.next = Step::Simulate;
    // A set release outranks a gap: even with no marketing bought, the next step is Simulate.
    if (at(Step::Release)) return progress;
    // Only the first gap is looked at. With a writer signed but the film still in Script, the gap
    // is Director, which needs Casting, so next stays at Simulate until the weeks bring the film
    // there.
    for (std::size_t i = 0; i < STEP_COUNT - 1; ++i) {
        const auto step = static_cast<Step>(i);
        if (at(step)) continue;
        if (film->stage == stageOf(step)) progress.next = step;
        break;
    }
    return progress;
}

}  // namespace backlot
