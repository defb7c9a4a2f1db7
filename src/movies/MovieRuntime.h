#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

// Running time: how long the shoot takes and how the length sells.
class MovieRuntime {
public:
    enum class Runtime : std::int32_t { Short, Medium, Long };
    static constexpr int COUNT = 3;

    // Names of the runtime buttons, and the text shown for a runtime.
    static constexpr auto runTimeNames = std::to_array<std::string_view>({"Short", "Medium", "Long"});
    static constexpr auto runTimeLengths = std::to_array<std::string_view>({"90 Minutes", "130 Minutes",
                                                                          "160 Minutes"});

    // Weeks of filming once casting is complete.
    static constexpr auto FILMING_WEEKS = std::to_array<std::int32_t>({4, 5, 6});
    // Festival films are shot quickly whatever their length.
    static constexpr std::int32_t FESTIVAL_FILMING_WEEKS = 2;
    // Weekly gross multiplier.
    static constexpr auto GROSS_FACTOR = std::to_array<double>({0.95, 1.05, 1.075});

    static constexpr bool isValid(std::int32_t value) { return value >= 0 && value < COUNT; }
    // The length label ("130 Minutes"); empty for a value outside the enumeration.
    static std::string getRuntimeStr(std::int32_t runtime);
    static std::string getRuntimeStr(Runtime runtime) { return getRuntimeStr(static_cast<std::int32_t>(runtime)); }
    // Matches the length labels only ("Medium" is unknown); an unknown label gives Short.
    static Runtime getRuntime(std::string_view name);
};

static_assert(static_cast<int>(MovieRuntime::Runtime::Long) + 1 == MovieRuntime::COUNT);
static_assert(MovieRuntime::runTimeNames.size() == MovieRuntime::COUNT);
static_assert(MovieRuntime::runTimeLengths.size() == MovieRuntime::COUNT);
static_assert(MovieRuntime::FILMING_WEEKS.size() == MovieRuntime::COUNT);
static_assert(MovieRuntime::GROSS_FACTOR.size() == MovieRuntime::COUNT);

}  // namespace backlot
