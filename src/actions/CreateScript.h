#pragma once

#include <string>
#include <vector>

#include "movies/MovieArc.h"
#include "movies/MovieGenre.h"
#include "movies/MovieRating.h"
#include "movies/MovieRuntime.h"
#include "movies/MovieType.h"
#include "people/Cast.h"

namespace backlot {

class GameManager;
class Movie;
class Studio;

// A studio starts a new script, in one of its franchises or in a new franchise of its own.
struct CreateScript {
    // Every check runs and a later failure replaces an earlier one, so the refusal is the last that
    // applies, in this order: the title, the number of characters, the title's saved form, the
    // supporting and lead roles, then the franchise.
    enum class Refusal {
        None,
        EmptyTitle,
        TooFewCharacters,
        TooManyCharacters,
        TitleNotSavable,  // TextCheck finds a fault in the title
        NoSupporting,
        NoLead,
        NoFranchiseName,
        FranchiseTaken,
        FranchiseNotSavable,  // TextCheck finds a fault in the new franchise's name
        NotYourFranchise,
    };

    struct Script {
        std::string title;
        MovieType::Type type = MovieType::Type::Drama;
        MovieGenre::Genre genre = MovieGenre::Genre::Action;
        MovieRating::Rating rating = MovieRating::Rating::PG;
        MovieRuntime::Runtime runtime = MovieRuntime::Runtime::Short;
        MovieArc::Arc arc = MovieArc::Arc::RagsToRiches;
        std::vector<Cast::Role> roles;
        // The franchise to continue; empty for a new one named `franchiseName`.
        std::string franchiseID;
        std::string franchiseName;
    };

    // The player's form rules.
    static Refusal check(GameManager& gm, const Studio* studio, const Script& script);
    // Opens the new franchise when the script asks for one, then starts the script in it. Null, with
    // nothing changed, when the franchise cannot be found or its name is taken. Rivals call it
    // without the check.
    static Movie* apply(GameManager& gm, Studio& studio, const Script& script);
};

}  // namespace backlot
