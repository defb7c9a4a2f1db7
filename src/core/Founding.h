#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backlot {

// What the player chose when founding the studio, beyond the specified game state: the rule set and
// the world seed. It is kept in a file of its own beside the save's two files, so a save without it
// is a Classic game whose seed is unknown (0).
struct Founding {
    static constexpr std::string_view FILE = "founding.vrel";

    // Starting cash choices in millions, in the order they are offered; the third is preselected.
    static constexpr std::array<double, 6> STARTING_CASH_OPTIONS = {5, 25, 75, 250, 500, 1000};
    static constexpr std::size_t DEFAULT_CASH_INDEX = 2;
    // The absolute week a new game starts in: week 1 of year 1.
    static constexpr int START_WEEK = 48;

    enum class Rules : std::int32_t { Classic, Contest };
    static constexpr std::string_view RULES_KEY = "rules";
    static constexpr std::string_view SEED_KEY = "seed";
    static constexpr std::string_view SCENARIO_KEY = "scenario";
    // The Classic world is the authored one; a generated world's rivals, people and year-0 films come
    // from the world seed.
    enum class World : std::int32_t { Classic, Generated };
    static constexpr std::string_view WORLD_KEY = "world";

    Rules rules = Rules::Classic;
    std::uint64_t worldSeed = 0;
    // The scenario's key, empty for free play; written only when set.
    std::string scenario{};
    // Written only for a generated world, so a Classic founding's file is as before.
    World world = World::Classic;

    static std::string_view rulesName(Rules rules);
    // "classic" or "contest" in any case; none otherwise.
    static std::optional<Rules> parseRules(std::string_view text);
    static std::string_view worldName(World world);
    // "classic" or "generated" in any case; none otherwise.
    static std::optional<World> parseWorld(std::string_view text);

    // One "key=value" line per field, so later fields can join without breaking older readers.
    std::string text() const;
    // Unknown keys are skipped; a known key with a bad value, or a line without '=', makes the whole
    // file unreadable (none).
    static std::optional<Founding> parse(std::string_view text);

    bool operator==(const Founding&) const = default;
};

}  // namespace backlot
