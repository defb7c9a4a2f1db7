/*
 * Judges a script form and starts the script in an existing or a new franchise. An empty
 * franchiseID selects the new-franchise path in both methods: check() then tests the name, and
 * apply() creates the franchise and links it to the studio before the movie manager makes the
 * script.
 */
#include "actions/CreateScript.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TextCheck.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"

namespace backlot {

CreateScript::Refusal CreateScript::check(GameManager& gm, const Studio* studio, const Script& script) {
    Refusal refusal = Refusal::None;
    // Used only when the limit is positive; a limit of zero or less sets no maximum.
    const auto maxRoles = static_cast<std::size_t>(MovieManager::MAX_CHARACTERS);
    const std::vector<Cast::Role>& roles = script.roles;
    if (script.title.empty())
        refusal = Refusal::EmptyTitle;
    else if (roles.size() < 2)
        refusal = Refusal::TooFewCharacters;
    else if (MovieManager::MAX_CHARACTERS > 0 && roles.size() > maxRoles)
        refusal = Refusal::TooManyCharacters;
    if (TextCheck::find(script.title) != TextCheck::Fault::None) refusal = Refusal::TitleNotSavable;
    // An empty title with a single Lead is first given EmptyTitle but ends as NoSupporting here;
    // the lead test passes and leaves that standing.
    if (std::find(roles.begin(), roles.end(), Cast::Role::Supporting) == roles.end()) refusal = Refusal::NoSupporting;
    if (std::find(roles.begin(), roles.end(), Cast::Role::Lead) == roles.end()) refusal = Refusal::NoLead;
    FranchiseManager& registry = gm.franchiseManager;
    if (script.franchiseID.empty()) {
        if (script.franchiseName.empty())
            refusal = Refusal::NoFranchiseName;
        else if (registry.getFranchiseByName(script.franchiseName) != nullptr)
            refusal = Refusal::FranchiseTaken;
        if (TextCheck::find(script.franchiseName) != TextCheck::Fault::None) refusal = Refusal::FranchiseNotSavable;
    } else {
        // Both pointers are tested for null before the owner comparison reads them.
        const Franchise* franchise = registry.getFranchise(script.franchiseID);
        if (franchise == nullptr || studio == nullptr || franchise->studioID != studio->studioID)
            refusal = Refusal::NotYourFranchise;
    }
    return refusal;
}

Movie* CreateScript::apply(GameManager& gm, Studio& studio, const Script& script) {
    Franchise* franchise = nullptr;
    if (script.franchiseID.empty()) {
        franchise = gm.franchiseManager.createFranchise(script.franchiseName);
        if (franchise == nullptr) return nullptr;
        // The link goes both ways: check() reads the owner from the franchise when a later script
        // continues it.
        franchise->setStudioID(studio.studioID);
        studio.addFranchise(franchise->franchiseID);
    } else {
        franchise = gm.franchiseManager.getFranchise(script.franchiseID);
        if (franchise == nullptr) return nullptr;
    }
    return gm.movieManager.createScript(script.title, studio, script.type, script.genre, script.rating,
                                        script.runtime, script.arc, *franchise, script.roles);
}

}  // namespace backlot
