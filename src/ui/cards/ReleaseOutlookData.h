#pragma once

#include <QVariantList>

namespace backlot {

class GameManager;
class Movie;
struct ReleaseOutlook;

// The release weeks to choose from, for the views: one row per countdown, each {wait ("1" ... the
// number to enter), when ("Next week", "In 3 weeks"), date ("Week 12, Year 2"), bonus ("+18% Summer"
// or "No bonus"), boosted (a bonus applies), due ("2 films due · biggest: Name" or "No films due yet")}.
struct ReleaseOutlookData {
    static constexpr int WEEKS = 8;
    // Empty unless the movie is waiting for its release.
    static QVariantList of(GameManager& gameManager, const Movie& movie);
    static QVariantMap row(GameManager& gameManager, const ReleaseOutlook& outlook);
    // The release the movie has set, in one line ("Opens Week 12, Year 2 · +18% Summer · 1 film due");
    // empty while it is on hold.
    static QString dated(GameManager& gameManager, const Movie& movie);
};

}  // namespace backlot
