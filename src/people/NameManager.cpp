/*
 * Turns three built-in text assets into lists of names and hands out random entries from them.
 * Loading has to run before the first draw, because until then the lists are empty and a draw
 * gives an empty name.
 */
#include "people/NameManager.h"

#include "core/Rand.h"
#include "core/Resources.h"
#include "persistence/Parser.h"

namespace backlot {

void NameManager::initialize() {
    maleNamesText = Resources::find("names/male.txt").value_or("");
    femaleNamesText = Resources::find("names/female.txt").value_or("");
    lastNamesText = Resources::find("names/last.txt").value_or("");
    maleNames = loadNames(maleNamesText);
    femaleNames = loadNames(femaleNamesText);
    lastNames = loadNames(lastNamesText);
}

// The piece after the last line feed counts too, so "Ann\nBea\n" gives "Ann", "Bea" and a blank,
// and empty text gives a single blank, not an empty list.
std::vector<std::string> NameManager::loadNames(std::string_view file) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const auto end = file.find('\n', start);
        names.emplace_back(Parser::trim(file.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return names;
}

std::string NameManager::draw(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(Rand::rand(0, static_cast<int>(names.size())))];
}

std::string NameManager::getMaleName() const { return draw(maleNames); }
std::string NameManager::getFemaleName() const { return draw(femaleNames); }
std::string NameManager::getLastName() const { return draw(lastNames); }

std::string NameManager::getFirstName() const {
    return Rand::rand(0, 2) == 1 ? getFemaleName() : getMaleName();
}

}  // namespace backlot
