#pragma once

namespace backlot {

class GameManager;

// The checks a load makes once a registry is filled, beyond reading each line: the registry a save
// cannot be without has records, and every identifier a record names is of a record registered by then
// (the registries are filled studios, movies, people, awards, franchises). Each check belongs to the
// registry whose filling makes it possible, so a save cut short or with a section gone fails with the
// reason of the registry that is missing records. Default data may leave a registry empty (a new game
// fills the pools) but must hold together too.
struct LoadCheck {
    // Whether a save must have records of the registry (false for default data).
    enum class Need { Records, Nothing };

    static bool studios(const GameManager& gm, Need need);
    // Every movie's studio.
    static bool movies(const GameManager& gm, Need need);
    // One person of each profession at least; every contract's person, of the profession of its job.
    static bool people(const GameManager& gm, Need need);
    // Every award's movie, and its person when it names one.
    static bool awards(const GameManager& gm);
    // Every franchise's studio, and every movie's franchise when it names one.
    static bool franchises(const GameManager& gm, Need need);
};

}  // namespace backlot
