#include "studios/Studio.h"

#include <algorithm>

#include "core/GameManager.h"

namespace backlot {

void Studio::initiate() {
    if (initiated) return;
    initiated = true;
    cash = 50;
    prestige = 5;
    studioID.clear();
    movies.clear();
    franchises.clear();
    awards.clear();
    logo = StudioLogo();
}

void Studio::create(GameManager&) { initiate(); }

void Studio::create(GameManager& gameManager, const StudioLogo& newLogo) {
    create(gameManager);
    logo = newLogo;
}

std::string Studio::getName(GameManager& gameManager) const {
    return logo.name + " " + gameManager.studioLogoManager.getSurname(logo.surname);
}

void Studio::removeFirst(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

}  // namespace backlot
