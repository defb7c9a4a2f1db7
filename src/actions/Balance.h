#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Founding.h"

namespace backlot {

// The balance report: seeded worlds played by the rival rules alone (the player's studio on autoplay),
// measured against the figures a good rule set should reach.
struct Balance {
    // One finished film, as the report reads it.
    struct Film {
        int year = 0;  // of its release
        double budget = 0, marketing = 0, gross = 0, net = 0;
        int review = 0, stars = 0;  // star power in its release week
        int genre = 0, arc = 0;
        int campaigns = 0;
        // Audience each dollar of the first (most expensive) and of the last campaign bought adds, under
        // the rule set's own box office; 0 for fewer than two campaigns.
        double firstPerDollar = 0, lastPerDollar = 0;
        // The net result the film would have had without its campaigns, every week's market as it was
        // (the film's own pull on the competition aside).
        double netWithoutMarketing = 0;
    };
    struct World {
        std::uint64_t seed = 0;
        int years = 0;
        std::vector<Film> films;
        bool playerTrading = false;  // not bankrupt, and released a film in the last three years
        int bankruptcies = 0;
        double richestToMedian = 0;       // cash of the richest trading studio over the median one's
        int bestPictureStudios = 0;       // distinct studios winning the main show's Best Picture
        double fiveRichestMainShare = 0;  // of the main show's wins, taken by the five richest studios
        int rivalPrestigeChanged = 0;     // of the rivals of the opening, those whose prestige moved
        int genresSwinging = 0;           // genres whose popularity spanned 25 points or more
        double laterSequelShare = 0;      // of the franchises with a sequel, those founded during play
    };
    struct Figure {
        std::string name;
        double value = 0;
        std::string target;
        bool known = true;  // false when no film or world fed it
        bool met = false;
    };

    // A new game of the default data under `rules`, seeded with `seed`, played `years` years.
    static World play(Founding::Rules rules, std::uint64_t seed, int years, const std::string& dataPath);
    // The figures of a set of worlds of one rule set.
    static std::vector<Figure> figures(const std::vector<World>& worlds);
};

}  // namespace backlot
