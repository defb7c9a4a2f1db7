#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "studios/Franchise.h"

namespace backlot {

class GameManager;
class SaveWriter;

// The registry of every franchise, walked in the order the franchises were added.
class FranchiseManager {
public:
    explicit FranchiseManager(GameManager& gameManager) : gameManager(gameManager) {}
    FranchiseManager(const FranchiseManager&) = delete;
    FranchiseManager& operator=(const FranchiseManager&) = delete;

    void initialize() { clearFranchises(); }
    void clearFranchises() { franchises.clear(); }

    // A fresh franchise named `name`, added through addFranchise; none only when adding fails.
    Franchise* createFranchise(const std::string& name);
    // An empty id is replaced by a fresh unused six-character one. Returns the stored record, or none
    // (adding nothing) when the id is already taken.
    Franchise* addFranchise(Franchise franchise);
    Franchise* addFranchise(std::unique_ptr<Franchise> franchise);
    Franchise* getFranchise(const std::string& franchiseID);
    // The first franchise in registry order whose name matches exactly (case-sensitive).
    Franchise* getFranchiseByName(const std::string& name);

    // One saved line per franchise, in registry order.
    std::vector<std::string> output() const;
    // The same lines, each with its line feed, appended to `out`.
    void output(SaveWriter& out) const;
    // One fresh franchise per line, added in order; stops with false at the first line that fails to
    // read or whose id is taken (franchises added before stay).
    bool loadFranchises(const std::vector<std::string_view>& lines);
    // The same for franchises already read from their lines (RecordLoader); a missing one is a line
    // that failed to read.
    bool addLoaded(std::vector<std::unique_ptr<Franchise>> loaded);
    // Clears the registry and loads the franchises of the default movies.
    bool loadDefault();

    // Orders franchise ids: higher popularity, then higher total box office, then more releases, then
    // name ascending. Unknown ids go last.
    void sort(std::vector<std::string>& franchiseIDs);

    tsl::ordered_map<std::string, std::unique_ptr<Franchise>> franchises;

private:
    GameManager& gameManager;
};

}  // namespace backlot
