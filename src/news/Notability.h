#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "people/Person.h"

namespace backlot {

class GameManager;

// Who the trade news follows: the top tenth of the working actors and of the directors by star power,
// and the top tenth of the working writers by overall rating, as ranked at the turn of the year. The
// marks are saved with the news, so that a game loaded mid-year follows the same people.
class Notability {
public:
    // The share of each profession that counts as notable.
    static constexpr int TOP_SHARE_PERCENT = 10;

    // Whether the person ranks among the notable; a game without this year's marks (a new game, a save
    // without news) takes them first.
    bool notable(GameManager& gm, const Person& person);
    // Ranks every working person afresh for the current year.
    void takeMarks(GameManager& gm);
    void reset() { markedYear = -1; }

    // What the rule ranks a person of that profession by.
    static int measure(const Person& person);

    // Saved form, one line: MARKS,year,actors,directors,writers.
    std::string output() const;
    bool load(std::string_view line);

private:
    // Ratings run from 0 to 100; a mark one above is that of a profession with nobody working.
    static constexpr int TOP_VALUE = 100;

    std::int32_t markedYear = -1;
    std::array<int, Person::TYPE_COUNT> marks{};
};

}  // namespace backlot
