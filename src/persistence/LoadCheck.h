#pragma once

#include <optional>
#include <string_view>

namespace backlot {

class GameManager;

// What a load checks beyond reading each line: that the registries a save cannot be without have
// records, and that every identifier a record names is of a registered record. The second is found by
// the rebuild of the derived lists, which looks every such identifier up anyway.
struct LoadCheck {
    // A save has studios, movies, one person of each profession at least, and franchises (default data
    // may leave any registry empty: a new game fills the pools).
    static bool hasStudios(const GameManager& gm);
    static bool hasMovies(const GameManager& gm);
    static bool hasPeople(const GameManager& gm);
    static bool hasFranchises(const GameManager& gm);
    // Every studio, movie and person name is UTF-8 without control characters, as a name typed in the
    // game must be: one that is not would be shown garbled and saved again as it is.
    static bool studioNamesAreText(const GameManager& gm);
    static bool movieNamesAreText(const GameManager& gm);
    static bool personNamesAreText(const GameManager& gm);

    // The identifiers the rebuild found no record for, by the registry whose load reports them: each
    // belongs to the first registry, in loading order (studios, movies, people, awards, franchises),
    // after which both ends are registered, so a save cut short or without a section fails with the
    // reason of the registry that is missing records.
    struct Unresolved {
        bool movies = false;      // a movie's studio
        bool people = false;      // a contract's person, of the profession of its job
        bool awards = false;      // an award's movie, or its person when it names one
        bool franchises = false;  // a movie's franchise when it names one, a franchise's studio

        // The load's failure reason for the first registry with unresolved identifiers, if any.
        std::optional<std::string_view> reason() const;
    };
};

}  // namespace backlot
