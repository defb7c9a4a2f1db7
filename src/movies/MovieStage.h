#pragma once

#include <array>
#include <cstdint>

namespace backlot {

// Where a movie is in its life, from the first page of the script to leaving theaters.
class MovieStage {
public:
    enum class Stage : std::int32_t { Script, Casting, Filming, Marketing, Release, Done };
    static constexpr int COUNT = 6;
    static constexpr std::array<const char*, COUNT> LABELS{"Script", "Casting", "Filming", "Marketing", "Release", "Done"};

    static constexpr bool isValid(std::int32_t value) { return value >= 0 && value < COUNT; }
};

static_assert(static_cast<int>(MovieStage::Stage::Done) + 1 == MovieStage::COUNT);

}  // namespace backlot
