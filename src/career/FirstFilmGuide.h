#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "movies/MovieStage.h"

namespace backlot {

class GameManager;

// The first-film checklist of a new studio, read from the game as it stands: which steps the studio's
// furthest film has taken, and which one to take now. Nothing of it is saved.
struct FirstFilmGuide {
    enum class Step : std::int32_t { Script = 0, Writer, Director, Cast, Market, Release, Simulate };
    static constexpr std::size_t STEP_COUNT = 7;
    static_assert(static_cast<std::size_t>(Step::Simulate) + 1 == STEP_COUNT);

    struct Progress {
        // The studio has a film in theaters or done (or there is no studio): the guide has no more to say.
        bool finished = false;
        std::array<bool, STEP_COUNT> done{};
        // The step to take now: the first one not done, or Simulate while the film waits on the weeks
        // (its script being written, its filming), or once its release is set.
        Step next = Step::Script;
        // The stage of the film followed; none before the studio has one.
        std::optional<MovieStage::Stage> stage;
    };

    static Progress of(GameManager& gm);
};

}  // namespace backlot
