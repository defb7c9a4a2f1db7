/*
 * Keeps the studios by id and owns each through a unique_ptr, so a studio's address stays the same
 * while the map grows. Loading runs from text lines through RecordLoader to addLoaded, which
 * checks each logo against the logo catalogue and registers the studio with addStudio. That
 * catalogue must therefore be loaded before any studios are.
 */
#include "studios/StudioManager.h"

#include "core/GameManager.h"
#include "core/Rand.h"
#include "persistence/FileManager.h"
#include "persistence/RecordLoader.h"
#include "persistence/SaveWriter.h"

namespace backlot {

Studio* StudioManager::addStudio(Studio studio) {
    if (studio.studioID.empty()) {
        // Draws again until the id is neither empty nor in use, so a generated id cannot cause the
        // refusal below.
        do studio.studioID = Rand::getID(6);
        while (studio.studioID.empty() || studios.contains(studio.studioID));
    }
    std::string id = studio.studioID;
    // The key goes in with a null value first, so a taken id is noticed before anything is moved
    // into a new record.
    auto [it, added] = studios.try_emplace(std::move(id), nullptr);
    if (!added) return nullptr;
    // The map's iterators give only const access through it->second; value() is the way to assign.
    it.value() = std::make_unique<Studio>(std::move(studio));
    return it->second.get();
}

Studio* StudioManager::getStudio(const std::string& studioID) {
    auto it = studios.find(studioID);
    return it == studios.end() ? nullptr : it->second.get();
}

std::vector<std::string> StudioManager::output() const { return SaveWriter::splitLines(SaveWriter::textOf(*this)); }

void StudioManager::output(SaveWriter& out) const {
    out.records(studios);
}

bool StudioManager::loadStudios(const std::vector<std::string_view>& lines) {
    return addLoaded(RecordLoader::read<Studio>(lines));
}

bool StudioManager::addLoaded(std::vector<std::unique_ptr<Studio>> loaded) {
    // The tests run left to right: a null entry is never dereferenced, and a studio is moved from
    // only once its logo has passed.
    for (auto& studio : loaded) {
        // The logo is checked against the catalogue before the studio is registered.
        if (!studio || !gameManager.studioLogoManager.holds(studio->logo) || addStudio(std::move(*studio)) == nullptr)
            return false;
    }
    return true;
}

bool StudioManager::loadDefault() {
    // Cleared first so that leftover studios cannot clash with the default ids; a failed load
    // therefore does not bring the old registry back.
    clearStudios();
    return loadStudios(FileManager::filterLineViews(gameManager.defaultManager.defaultStudiosB));
}

}  // namespace backlot
