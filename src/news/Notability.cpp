#include "news/Notability.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/GameManager.h"

namespace backlot {

int Notability::measure(const Person& person) {
    return person.type == Person::Type::Writer ? person.getOverall() : person.starPower;
}

bool Notability::notable(GameManager& gm, const Person& person) {
    if (markedWeek != gm.gameInfo.week) takeMarks(gm);
    const auto type = static_cast<std::size_t>(person.type);
    if (type >= marks.size()) return false;
    const int value = measure(person);
    return value > 0 && value >= marks[type];
}

void Notability::takeMarks(GameManager& gm) {
    markedWeek = gm.gameInfo.week;
    const std::array<const PersonManager::PersonMap*, Person::TYPE_COUNT> maps = {
        &gm.personManager.actors, &gm.personManager.directors, &gm.personManager.writers};
    std::vector<int> values;
    for (std::size_t type = 0; type < maps.size(); ++type) {
        values.clear();
        for (const auto& [id, person] : *maps[type])
            if (person->retired == 0) values.push_back(measure(*person));
        if (values.empty()) {
            marks[type] = 0;
            continue;
        }
        // The value the best tenth reaches (the very best alone in a profession of fewer than ten).
        const std::size_t top = std::max<std::size_t>(values.size() * TOP_SHARE_PERCENT / 100, 1);
        const auto nth = values.begin() + static_cast<std::ptrdiff_t>(top - 1);
        std::nth_element(values.begin(), nth, values.end(), std::greater<>());
        marks[type] = *nth;
    }
}

}  // namespace backlot
