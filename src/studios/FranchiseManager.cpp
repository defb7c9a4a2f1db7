/*
 * Owns the franchises and is the single place where they enter the registry. New, loaded and
 * default franchises all end in the pointer overload of addFranchise, which settles the id and
 * refuses a taken one. The sort ranks outside id lists by figures read through the game manager
 * and does not touch the registry order.
 */
#include "studios/FranchiseManager.h"

#include <algorithm>
#include <tuple>

#include "core/GameManager.h"
#include "core/Rand.h"
#include "persistence/FileManager.h"
#include "persistence/RecordLoader.h"
#include "persistence/SaveWriter.h"

namespace backlot {

Franchise* FranchiseManager::createFranchise(const std::string& name) {
    Franchise franchise;
    franchise.setName(name);
    return addFranchise(std::move(franchise));
}

Franchise* FranchiseManager::addFranchise(Franchise franchise) {
    return addFranchise(std::make_unique<Franchise>(std::move(franchise)));
}

Franchise* FranchiseManager::addFranchise(std::unique_ptr<Franchise> franchise) {
    if (franchise->franchiseID.empty()) {
        // Draws again until the id is unused, so a generated id cannot be refused below.
        do franchise->franchiseID = Rand::getID(6);
        while (franchise->franchiseID.empty() || franchises.contains(franchise->franchiseID));
    }
    // The slot is inserted empty and filled only when it is new. For a taken id the existing
    // record stays, and the franchise passed in is destroyed with the parameter.
    auto [it, added] = franchises.try_emplace(franchise->franchiseID);
    if (!added) return nullptr;
    it.value() = std::move(franchise);
    return it->second.get();
}

Franchise* FranchiseManager::getFranchise(const std::string& franchiseID) {
    auto it = franchises.find(franchiseID);
    return it == franchises.end() ? nullptr : it->second.get();
}

Franchise* FranchiseManager::getFranchiseByName(const std::string& name) {
    for (const auto& [id, franchise] : franchises)
        if (franchise->name == name) return franchise.get();
    return nullptr;
}

std::vector<std::string> FranchiseManager::output() const { return SaveWriter::splitLines(SaveWriter::textOf(*this)); }

void FranchiseManager::output(SaveWriter& out) const {
    out.records(franchises);
}

bool FranchiseManager::loadFranchises(const std::vector<std::string_view>& lines) {
    return addLoaded(RecordLoader::read<Franchise>(lines));
}

bool FranchiseManager::addLoaded(std::vector<std::unique_ptr<Franchise>> loaded) {
    franchises.reserve(franchises.size() + loaded.size());
    // A null entry is tested first, since addFranchise dereferences its argument.
    for (auto& franchise : loaded)
        if (!franchise || addFranchise(std::move(franchise)) == nullptr) return false;
    return true;
}

bool FranchiseManager::loadDefault() {
    // Clearing comes first because a default franchise whose id is still registered would stop the
    // load.
    clearFranchises();
    return loadFranchises(FileManager::filterLineViews(gameManager.defaultManager.defaultFranchisesB));
}

void FranchiseManager::sort(std::vector<std::string>& franchiseIDs) {
    // The box office walks every movie of the franchise: read each franchise's figures once.
    struct Key {
        const Franchise* franchise;
        double boxOffice;
        int releases;
        std::string id;
    };
    std::vector<Key> keys;
    keys.reserve(franchiseIDs.size());
    for (std::string& id : franchiseIDs) {
        const Franchise* franchise = getFranchise(id);
        // The id is moved out last, after the lookup has used it, so the caller's list holds
        // moved-from strings until the final loop writes them back.
        keys.push_back({franchise, franchise ? franchise->getTotalBoxOffice(gameManager) : 0,
                        franchise ? franchise->getReleases(gameManager) : 0, std::move(id)});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // Two unknown ids compare as equal, which keeps the ordering valid and, with the stable
        // sort, leaves them in their given order.
        if (a.franchise == nullptr || b.franchise == nullptr) return a.franchise != nullptr && b.franchise == nullptr;
        // The first three figures are swapped between the sides to sort downwards; the name is
        // not, so it sorts upwards. With popularity 60 against 40, the test is 40 < 60 and the 60
        // goes first.
        return std::tie(b.franchise->popularity, b.boxOffice, b.releases, a.franchise->name) <
               std::tie(a.franchise->popularity, a.boxOffice, a.releases, b.franchise->name);
    });
    for (std::size_t i = 0; i < keys.size(); ++i) franchiseIDs[i] = std::move(keys[i].id);
}

}  // namespace backlot
