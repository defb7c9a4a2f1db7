#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveFolderFiles.h"
#include "simulation/GrossFactors.h"
#include "simulation/MarketWeek.h"

namespace backlot {

class GameManager;
class Movie;
class MovieManager;

// What the causes of every weekly gross are worked out from (Movie::grossFactors) and the weeks of box
// office (MovieManager::marketWeeks), kept in a file of their own beside the two save files, so that a
// loaded game explains its past grosses: it works the causes out again when asked (LoadedCauses), the
// same as they were. Text:
//   :FACTORS,decay,luck,...           the factor keys, in the order of the values below
//   :WEEKS                            then one line per week: week,movies in theaters,leader's ID,
//                                     reach total,franchise total,star total,review total,
//                                     the movies' own reach,their trends (both summed; not in older
//                                     files),their season multipliers,their rating × runtime factors
//                                     (both summed; not in older files either)
//   :MOVIES                           then one line per movie: ID;entry;entry;... one entry per gross
// An entry is its values in GrossFactors' units, each as its change from the entry before (from 0 for
// the first), a change of 0 left empty and the empty ones at the end left out. Its week is the one
// after the entry before (the first: the movie's release week), unless the entry starts with "week:".
class GrossCausesFile {
public:
    static constexpr std::string_view FILE = SaveFolderFiles::GROSS_CAUSES;

    static std::string text(const GameManager& gameManager);
    // The text in pieces that can be built side by side and joined in order: the head (factor keys and
    // weeks, up to the movies' marker), then the lines of the movies in [first, last) of the registry.
    static void appendHead(std::string& out, const GameManager& gameManager);
    static void appendMovies(std::string& out, const GameManager& gameManager, std::size_t first, std::size_t last);
    // Fills the factors and weeks of the loaded registries from `text`, each movie's factors left for
    // LoadedCauses to explain. A movie that is unknown is skipped; anything else malformed leaves the
    // game with no causes at all. False in that case, and nothing else of the game changes either way.
    static bool read(GameManager& gameManager, std::string_view text);

    // read() in steps: the text read on its own, which needs no registry (so a load can read it beside
    // them); the movies found, which changes nothing (so it can run beside the rest of a load once the
    // movies are in); then handed to the loaded game. The identifiers point into the text.
    struct Parsed {
        struct MovieLine {
            std::string_view id;
            std::vector<GrossFactors> factors;
            // How many of the first factors have their week counted from the movie's release.
            std::size_t fromRelease = 0;
        };
        std::vector<MarketWeek> weeks;
        std::vector<MovieLine> movies;
        std::vector<Movie*> found;  // the movie of each line, or nothing when it is unknown
    };
    // Nothing when the text is malformed.
    static std::optional<Parsed> parse(std::string_view text);
    // False when a line turns out malformed against its movie.
    static bool find(const MovieManager& movies, Parsed& parsed);
    static void apply(GameManager& gameManager, Parsed parsed);
};

}  // namespace backlot
