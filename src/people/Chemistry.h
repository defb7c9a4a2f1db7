#pragma once

#include <cstdint>
#include <string>

namespace backlot {

// A person's chemistry colour and how well two colours work together on set.
struct Chemistry {
    enum class Type : std::int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3, Orange = 4, Purple = 5 };
    static constexpr int TYPE_COUNT = 6;

    static constexpr double GREAT_CHEMISTRY = 100;
    static constexpr double GOOD_CHEMISTRY = 85;
    static constexpr double DECENT_CHEMISTRY = 75;
    static constexpr double BAD_CHEMISTRY = 60;

    // Red, Yellow or Blue 84 times in 100, otherwise Green, Orange or Purple.
    static Type rand();
    // Same colour great, wheel neighbours good, two steps apart decent, opposites bad.
    static double getChemistry(Type a, Type b);
    // "Red" ... "Purple"; "None" for any other value.
    static std::string getChemistryString(Type type);
};

static_assert(static_cast<int>(Chemistry::Type::Purple) + 1 == Chemistry::TYPE_COUNT);

}  // namespace backlot
