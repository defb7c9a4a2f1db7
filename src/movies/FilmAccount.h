#pragma once

#include <cstdint>

namespace backlot {

// What a movie's owner was paid and lost on it beside its salaries, campaigns and price, as the cash
// moved: the shares of the exact weekly grosses (the recorded ones are rounded to thousandths), and the
// part of fired people's salaries that was not refunded. Kept beside the save (FilmAccountsFile).
struct FilmAccount {
    // False: loaded from a save that did not keep accounts, so the shares of the weeks before the load
    // are worked out from the recorded grosses and what firings cost then is not known.
    bool known = true;
    std::int32_t weeksPaid = 0;  // the movie's last weekly grosses whose shares `sharePaid` holds
    double sharePaid = 0;        // in millions, exactly as paid
    double forfeited = 0;        // salaries kept by people fired from the movie, in millions

    bool operator==(const FilmAccount&) const = default;
};

}  // namespace backlot
