/*
 * Tests a film's stage and sets its remaining weeks, where -3 is passed on as 0.
 */
#include "actions/ReleaseWindow.h"

#include <algorithm>

#include "movies/Movie.h"

namespace backlot {

bool ReleaseWindow::waiting(const Movie& movie) { return movie.stage == MovieStage::Stage::Marketing; }

void ReleaseWindow::set(Movie& movie, int weeks) { movie.setWeeksLeft(std::max(0, weeks)); }

}  // namespace backlot
