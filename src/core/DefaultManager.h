#pragma once

#include <string>
#include <string_view>

namespace backlot {

// The five default-data files a new game is built from, and their byte copies, which exist only while
// a new game is being created.
class DefaultManager {
public:
    // Reads the five files from the compiled-in data; a --data directory may replace them.
    DefaultManager();

    void initializeDefaults();
    void clearDefaults();

    std::string defaultMovies, defaultStudios, defaultPeople, defaultAwards, defaultFranchises;
    std::string defaultMoviesB, defaultStudiosB, defaultPeopleB, defaultAwardsB, defaultFranchisesB;
};

}  // namespace backlot
