/*
 * Turns the founding choices into "key=value" text and back. Writing and reading share two name
 * tables, which the enum values index directly. Parsing starts from a default Founding and
 * overwrites only the fields whose keys appear, so an absent line leaves its default standing.
 */
#include "core/Founding.h"

#include <array>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "core/KeyValueLines.h"

namespace backlot {

namespace {

// Looked up by the numeric value of Rules and World, so the order here must match the enumerators'
// order.
constexpr std::array<std::string_view, 2> RULES_NAMES = {"Classic", "Contest"};
constexpr std::array<std::string_view, 2> WORLD_NAMES = {"Classic", "Generated"};

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold for bytes above 127; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view Founding::rulesName(Rules rules) { return RULES_NAMES[static_cast<std::size_t>(rules)]; }

std::optional<Founding::Rules> Founding::parseRules(std::string_view text) {
    for (std::size_t i = 0; i < RULES_NAMES.size(); ++i) {
        if (sameLetters(text, RULES_NAMES[i])) return static_cast<Rules>(i);
    }
    return std::nullopt;
}

std::string_view Founding::worldName(World world) { return WORLD_NAMES[static_cast<std::size_t>(world)]; }

std::optional<Founding::World> Founding::parseWorld(std::string_view text) {
    for (std::size_t i = 0; i < WORLD_NAMES.size(); ++i) {
        if (sameLetters(text, WORLD_NAMES[i])) return static_cast<World>(i);
    }
    return std::nullopt;
}

std::string Founding::text() const {
    std::string out = fmt::format("{}={}\n{}={}\n", RULES_KEY, rulesName(rules), SEED_KEY, worldSeed);
    if (!scenario.empty()) out += fmt::format("{}={}\n", SCENARIO_KEY, scenario);
    if (world != World::Classic) out += fmt::format("{}={}\n", WORLD_KEY, worldName(world));
    return out;
}

std::optional<Founding> Founding::parse(std::string_view text) {
    Founding founding;
    // Lines are applied in order, so a repeated key takes its last value, and an empty text yields
    // the default founding.
    const bool read = KeyValueLines::forEach(text, [&founding](std::string_view key, std::string_view value) {
        if (key == RULES_KEY) {
            const std::optional<Rules> rules = parseRules(value);
            if (!rules) return false;
            founding.rules = *rules;
        } else if (key == SEED_KEY) {
            const char* last = value.data() + value.size();
            // from_chars stops at the first non-digit, so `ptr` must also reach the end: "12x" is
            // refused instead of being read as 12. A number too large for 64 bits is reported
            // through `ec`.
            const auto [ptr, ec] = std::from_chars(value.data(), last, founding.worldSeed);
            if (ec != std::errc() || ptr != last || value.empty()) return false;
        } else if (key == WORLD_KEY) {
            const std::optional<World> world = parseWorld(value);
            if (!world) return false;
            founding.world = *world;
        } else if (key == SCENARIO_KEY) {
            founding.scenario = std::string(value);
        }
        return true;
    });
    if (!read) return std::nullopt;
    return founding;
}

}  // namespace backlot
