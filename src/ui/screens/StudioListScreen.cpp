/*
 * Each opening ranks the studios afresh and keeps their identifiers in ranking. The card list's
 * callback goes to updateUI, which redraws from that stored order without sorting again.
 */
#include "ui/screens/StudioListScreen.h"

#include <algorithm>
#include <tuple>

#include "core/GameManager.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/cards/ListCards.h"

namespace backlot {

StudioListScreen::StudioListScreen(Engine& engine) : CustomBehaviour(engine) {}

void StudioListScreen::opened() {
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void StudioListScreen::initialize() {
    ranking = rankedStudios(engine.gameManager);
    updateUI();
}

void StudioListScreen::updateUI() { studios.update(ranking, ListCards::studios(engine)); }

std::vector<std::string> StudioListScreen::rankedStudios(GameManager& gameManager) {
    // Box office and name are fetched once per studio here, because the comparison below runs many
    // times during the sort.
    struct Ranked {
        double boxOffice;
        const Studio* studio;
        std::string name;
    };
    std::vector<Ranked> ranked;
    for (const auto& [id, studio] : gameManager.studioManager.studios) {
        if (id == StudioManager::SPEC_ID || id == StudioManager::FEST_ID) continue;
        ranked.push_back({studio->getTotalBoxOffice(gameManager), studio.get(), studio->getName(gameManager)});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        const auto awards = [](const Ranked& r) { return r.studio->awards.size(); };
        // The first three keys put b on the left, so larger values come first; the names are
        // swapped back to ascend. With box office, cash and awards equal, "Alpha" comes before
        // "Beta".
        return std::tuple(b.boxOffice, b.studio->cash, awards(b), a.name) <
               std::tuple(a.boxOffice, a.studio->cash, awards(a), b.name);
    });
    std::vector<std::string> ids;
    ids.reserve(ranked.size());
    for (const Ranked& r : ranked) ids.push_back(r.studio->studioID);
    return ids;
}

}  // namespace backlot
