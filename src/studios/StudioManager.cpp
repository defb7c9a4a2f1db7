#include "studios/StudioManager.h"

#include "core/Rand.h"

namespace backlot {

Studio* StudioManager::addStudio(Studio studio) {
    if (studio.studioID.empty()) {
        do studio.studioID = Rand::getID(6);
        while (studio.studioID.empty() || studios.contains(studio.studioID));
    }
    std::string id = studio.studioID;
    auto [it, added] = studios.try_emplace(std::move(id), nullptr);
    if (!added) return nullptr;
    it.value() = std::make_unique<Studio>(std::move(studio));
    return it->second.get();
}

Studio* StudioManager::getStudio(const std::string& studioID) {
    auto it = studios.find(studioID);
    return it == studios.end() ? nullptr : it->second.get();
}

bool StudioManager::loadStudios(const std::vector<std::string>& lines, const LineLoader& loadLine) {
    for (const std::string& line : lines) {
        Studio studio;
        if (!loadLine(studio, line) || addStudio(std::move(studio)) == nullptr) return false;
    }
    return true;
}

}  // namespace backlot
