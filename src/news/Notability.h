#pragma once

#include <array>
#include <cstdint>

#include "people/Person.h"

namespace backlot {

class GameManager;

// Who the trade news follows: the top tenth of the working actors and of the directors by star power,
// and the top tenth of the working writers by overall rating. The marks are taken once a week, from the
// people as they stand at the first question of that week.
class Notability {
public:
    // The share of each profession that counts as notable.
    static constexpr int TOP_SHARE_PERCENT = 10;

    bool notable(GameManager& gm, const Person& person);
    // Forgets the marks, so that the next question takes them afresh.
    void reset() { markedWeek = -1; }

    // What the rule ranks a person of that profession by.
    static int measure(const Person& person);

private:
    void takeMarks(GameManager& gm);

    std::int32_t markedWeek = -1;
    std::array<int, Person::TYPE_COUNT> marks{};
};

}  // namespace backlot
