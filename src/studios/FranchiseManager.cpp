#include "studios/FranchiseManager.h"

#include "core/GameManager.h"
#include "core/Rand.h"

namespace backlot {

Franchise* FranchiseManager::createFranchise(const std::string& name) {
    Franchise franchise;
    franchise.setName(name);
    return addFranchise(std::move(franchise));
}

Franchise* FranchiseManager::addFranchise(Franchise franchise) {
    if (franchise.franchiseID.empty()) {
        do franchise.franchiseID = Rand::getID(6);
        while (franchise.franchiseID.empty() || franchises.contains(franchise.franchiseID));
    }
    std::string id = franchise.franchiseID;
    auto [it, added] = franchises.try_emplace(std::move(id), nullptr);
    if (!added) return nullptr;
    it.value() = std::make_unique<Franchise>(std::move(franchise));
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

bool FranchiseManager::loadFranchises(const std::vector<std::string>& lines, const LineLoader& loadLine) {
    for (const std::string& line : lines) {
        Franchise franchise;
        if (!loadLine(franchise, line) || addFranchise(std::move(franchise)) == nullptr) return false;
    }
    return true;
}

}  // namespace backlot
