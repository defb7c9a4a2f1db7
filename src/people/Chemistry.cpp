/*
 * Draws chemistry colours at random and scores a pair by the shorter way round a colour wheel;
 * both tables are indexed by the colour's enum value, behind one range check.
 */
#include "people/Chemistry.h"

#include <array>
#include <cstdlib>

#include "core/Rand.h"

namespace backlot {
namespace {

constexpr std::array<const char*, Chemistry::TYPE_COUNT> LABELS = {"Red", "Yellow", "Blue", "Green", "Orange",
                                                                   "Purple"};

// Place of each colour on the wheel Red, Orange, Yellow, Green, Blue, Purple.
constexpr std::array<int, Chemistry::TYPE_COUNT> WHEEL = {0, 2, 4, 3, 1, 5};

bool valid(Chemistry::Type type) {
    const auto i = static_cast<int>(type);
    return i >= 0 && i < Chemistry::TYPE_COUNT;
}

}  // namespace

Chemistry::Type Chemistry::rand() {
    if (Rand::rand(0, 100) > 15) return static_cast<Type>(Rand::rand(0, 3));
    return static_cast<Type>(Rand::rand(3, 6));
}

double Chemistry::getChemistry(Type a, Type b) {
    if (!valid(a) || !valid(b)) return BAD_CHEMISTRY;
    const int apart = std::abs(WHEEL[static_cast<std::size_t>(a)] - WHEEL[static_cast<std::size_t>(b)]);
    // The wheel closes on itself, so a gap above 3 is shorter the other way: Red at 0 and Purple
    // at 5 are 5 apart, which becomes 6 - 5 = 1, a good match.
    switch (apart <= 3 ? apart : TYPE_COUNT - apart) {
        case 0: return GREAT_CHEMISTRY;
        case 1: return GOOD_CHEMISTRY;
        case 2: return DECENT_CHEMISTRY;
        default: return BAD_CHEMISTRY;
    }
}

std::string Chemistry::getChemistryString(Type type) {
    return valid(type) ? LABELS[static_cast<std::size_t>(type)] : "None";
}

}  // namespace backlot
