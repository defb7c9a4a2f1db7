#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

// The shape of the story; chosen with the script and shown, but no calculation reads it.
class MovieArc {
public:
    enum class Arc : std::int32_t { RagsToRiches, RichesToRags, ManInAHole, Icarus, Cinderella, Oedipus };
    static constexpr int COUNT = 6;

    static constexpr auto arcs = std::to_array<std::string_view>({
        "Rags to Riches", "Riches to Rags", "Man in a Hole", "Icarus", "Cinderella", "Oedipus"});

    static constexpr bool isValid(std::int32_t value) { return value >= 0 && value < COUNT; }
    // Empty for a value outside the enumeration.
    static std::string getArcName(std::int32_t arc);
    static std::string getArcName(Arc arc) { return getArcName(static_cast<std::int32_t>(arc)); }
    // Exact label match; an unknown label gives RagsToRiches.
    static Arc getArc(std::string_view name);
};

static_assert(static_cast<int>(MovieArc::Arc::Oedipus) + 1 == MovieArc::COUNT);
static_assert(MovieArc::arcs.size() == MovieArc::COUNT);

}  // namespace backlot
