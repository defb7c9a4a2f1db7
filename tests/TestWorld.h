#pragma once

// The building blocks of the hand-made test worlds: studios, and scripts in a franchise of their own,
// added through the registries as the game adds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "studios/Franchise.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioManager.h"

namespace backlot::test {

inline Studio* addStudio(GameManager& gm, const std::string& id, double cash) {
    Studio studio;
    studio.setID(id);
    studio.setCash(cash);
    Studio* added = gm.studioManager.addStudio(studio);
    EXPECT_NE(added, nullptr) << id;
    return added;
}

// What a test script is; the defaults are a short PG drama of the action genre.
struct ScriptShape {
    std::vector<Cast::Role> roles{Cast::Role::Lead};
    MovieRuntime::Runtime runtime = MovieRuntime::Runtime::Short;
    MovieRating::Rating rating = MovieRating::Rating::PG;
};

// A script named `name` of `studio`, opening the franchise `franchiseName` of its own.
inline Movie* addScript(GameManager& gm, Studio& studio, const std::string& name, const std::string& franchiseName,
                        ScriptShape shape = {}) {
    Franchise* franchise = gm.franchiseManager.createFranchise(franchiseName);
    EXPECT_NE(franchise, nullptr);
    if (franchise == nullptr) return nullptr;
    franchise->setStudioID(studio.studioID);
    studio.addFranchise(franchise->franchiseID);
    Movie* movie = gm.movieManager.createScript(name, studio, MovieType::Type::Drama, MovieGenre::Genre::Action,
                                                shape.rating, shape.runtime, MovieArc::Arc::Icarus, *franchise,
                                                std::move(shape.roles));
    EXPECT_NE(movie, nullptr) << name;
    return movie;
}

}  // namespace backlot::test
