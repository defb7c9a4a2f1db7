#include "studios/Franchise.h"

namespace backlot {

void Franchise::initiate() {
    if (initiated) return;
    initiated = true;
    franchiseID.clear();
    studioID.clear();
    popularity = DEFAULT_POPULARITY;
    name.clear();
    movies.clear();
    awards.clear();
}

}  // namespace backlot
