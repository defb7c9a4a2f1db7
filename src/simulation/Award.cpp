/*
 * Turns the JSON text of the award shows into Award values, keeping the order of the list.
 * AwardManager::getAward uses the position in the result as the show number.
 */
#include "simulation/Award.h"

#include <nlohmann/json.hpp>

namespace backlot {

std::vector<Award> Award::parseList(std::string_view json) {
    std::vector<Award> shows;
    // With exceptions off, malformed text gives a discarded value, which fails the array test
    // below.
    const auto list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) return shows;
    const auto text = [](const nlohmann::json& entry, const char* key) {
        const auto it = entry.find(key);
        // A missing key and a value that is not a string both read as empty.
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        Award show{text(entry, "name"), text(entry, "formalName"), text(entry, "description"),
                   text(entry, "winnerSprite"), text(entry, "nominationSprite")};
        if (show.name.empty() || show.formalName.empty()) continue;
        shows.push_back(std::move(show));
    }
    return shows;
}

}  // namespace backlot
