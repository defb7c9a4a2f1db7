#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

// The tone of a story; it picks which of a person's type skills counts in the reviews.
class MovieType {
public:
    enum class Type : std::int32_t { Drama, Action, Comedy, Romance };
    static constexpr int COUNT = 4;

    static constexpr auto types = std::to_array<std::string_view>({"Drama", "Action", "Comedy", "Romance"});

    static constexpr bool isValid(std::int32_t value) { return value >= 0 && value < COUNT; }
    // Empty for a value outside the enumeration.
    static std::string getTypeName(std::int32_t type);
    static std::string getTypeName(Type type) { return getTypeName(static_cast<std::int32_t>(type)); }
    // Exact label match; an unknown label gives Drama.
    static Type getType(std::string_view name);
};

static_assert(static_cast<int>(MovieType::Type::Romance) + 1 == MovieType::COUNT);
static_assert(MovieType::types.size() == MovieType::COUNT);

}  // namespace backlot
