#pragma once

#include <cstddef>
#include <cstdint>

namespace backlot {

// An inclusive range of values.
template <class T>
struct Bounds {
    T lowest, highest;
    constexpr bool contains(T value) const { return value >= lowest && value <= highest; }
};

// What a game can reach, with room to spare (even a 2,000-year game stays well inside), and far enough
// inside the number types that the weekly arithmetic on these values cannot overflow. A saved value
// outside its bounds was not written by the game: the record that holds it does not load.
namespace Limits {
// Ten thousand years of 48 weeks.
inline constexpr std::int32_t WEEKS_PER_YEAR = 48;
inline constexpr std::int32_t MAX_WEEK = WEEKS_PER_YEAR * 10000;
// Absolute weeks; a movie's release week is -1 before it is set.
inline constexpr Bounds<std::int32_t> WEEK{0, MAX_WEEK};
inline constexpr Bounds<std::int32_t> RELEASE_WEEK{-1, MAX_WEEK};
// A person's last week of work (-20 for someone who never worked).
inline constexpr Bounds<std::int32_t> LAST_WORKED{-MAX_WEEK, MAX_WEEK};
// Weeks left in a movie's stage, counted down past 0; the player may type any number of weeks to a release.
inline constexpr Bounds<std::int32_t> WEEKS_LEFT{-MAX_WEEK, INT32_MAX};
inline constexpr Bounds<std::int32_t> YEAR{0, MAX_WEEK / WEEKS_PER_YEAR};
// Cash, budgets, fees and grosses, in millions.
inline constexpr Bounds<double> MONEY{-1e12, 1e12};
// Salaries, weekly grosses, budgets and a game's starting cash: none is ever below 0 (an offer below 0
// is refused, a gross has a floor above 0, a budget is drawn from 4 up and cleared to 0).
inline constexpr Bounds<double> AMOUNT{0, MONEY.highest};
inline constexpr Bounds<std::int32_t> AGE{0, 150};
// Skills, popularity and review scores, weekly ones included (a final review is -1 before there is one).
inline constexpr Bounds<std::int32_t> SCORE{0, 100};
inline constexpr Bounds<std::int32_t> REVIEW{-1, 100};
// A genre's popularity: the weekly drift keeps it between 0 and 100, where every genre starts.
inline constexpr Bounds<double> GENRE_POPULARITY{0, 100};
// A save's time stamp, in seconds since 1970 as the clock gives them (TimeManager keeps it inside): none
// before 1970, and the 32-bit field ends early in 2038.
inline constexpr Bounds<std::int32_t> TIME_STAMP{0, INT32_MAX};
// A studio's prestige level.
inline constexpr Bounds<std::int32_t> PRESTIGE_LEVEL{0, 10};
// A yes-or-no number (gender, retired, a logo text's outline).
inline constexpr Bounds<std::int32_t> FLAG{0, 1};
// An index into one of the art catalogue's tables of `size` entries (portraits, logos). An empty table
// has index 0 alone, which is what the game's draws and the logo sliders give for it; `orNone` adds -1,
// none of the entries.
constexpr Bounds<std::int32_t> tableIndex(std::size_t size, bool orNone = false) {
    const std::size_t last = size == 0 ? 0 : size - 1;
    return {orNone ? -1 : 0, last > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(last)};
}
}  // namespace Limits

}  // namespace backlot
