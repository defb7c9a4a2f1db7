#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backlot {

class GameManager;

// Builds the default world a new game starts from: the rival studios and the two pools from a fixed
// table, full talent pools, then one year of the game's own weekly rules from an empty slate, so that
// the world at the start of year 1 holds year-0 releases with their grosses and reviews, films in every
// stage, the year's festival results and the careers of the people who made them. Seeded: the same
// seed gives the same files.
class DefaultsGenerator {
public:
    struct Files {
        std::vector<std::string> movies, studios, people, awards, franchises;
    };

    // The rival studios as authored (the Classic world's), or named, dressed and sized from the seed.
    enum class Rivals : std::int32_t { Authored, FromSeed };

    explicit DefaultsGenerator(std::uint64_t seed, Rivals rivals = Rivals::Authored) : seed(seed), rivals(rivals) {}
    std::uint64_t getSeed() const { return seed; }

    // Runs the year on `gm` (whose registries must be empty) and returns the five files' lines.
    Files generate(GameManager& gm) const;

private:
    // Finished spec scripts on sale at the start: the rivals buy the pool's scripts within weeks, so at
    // the turn of the year the shelf is nearly always bare; the pool writes a few more.
    static constexpr int SPEC_SHELF = 3;

    void addStudios(GameManager& gm) const;
    // The fifteen rivals of a generated world: new names, the authored logos and sizes dealt out anew.
    void addSeededRivals(GameManager& gm) const;
    static void stockSpecShelf(GameManager& gm);
    // Only the people some film or award names; a new game fills the pools around them.
    static std::vector<std::string> namedPeople(GameManager& gm);

    std::uint64_t seed;
    Rivals rivals;
};

}  // namespace backlot
