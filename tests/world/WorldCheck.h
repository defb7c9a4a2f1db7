#pragma once

#include <string>
#include <vector>

namespace backlot {
class GameManager;
}

namespace backlot::test {

// Whole-world consistency checks shared by the default-data, new-game and long-run tests. Each returns
// one readable line per problem found (empty when the world is sound), so a failure names the record.
struct WorldCheck {
    // Every identifier a record holds names an existing record of the right kind.
    static std::vector<std::string> unresolvedIds(GameManager& gm);
    // The derived lists (movies, franchises and awards of studios, people, movies and franchises) hold
    // the same identifiers as the rebuild after a load makes from the registries. Leaves the rebuilt
    // lists in place.
    static std::vector<std::string> derivedListsDiffer(GameManager& gm);
    // Finished movies earned exactly seven weekly grosses, each finite and not negative; every studio's
    // cash is finite.
    static std::vector<std::string> moneyProblems(GameManager& gm);
    // Every weekly gross earned from week `since` on has one entry of causes, of its week, adding up to
    // it exactly; no entry is left without its gross.
    static std::vector<std::string> causesProblems(GameManager& gm, int since);
    // Per show, year and category: at most the show's quota of nominees (3 at the festivals, 5
    // elsewhere), a person or film at most once, and at most one winner.
    static std::vector<std::string> awardProblems(GameManager& gm);
};

}  // namespace backlot::test
