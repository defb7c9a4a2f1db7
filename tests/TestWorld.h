#pragma once

// The building blocks of the test worlds: a game founded from the default data, and hand-made
// studios, films and scripts in a franchise of their own, added through the registries as the game
// adds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/FoundStudio.h"
#include "core/GameManager.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "studios/Franchise.h"
#include "studios/FranchiseManager.h"
#include "studios/Studio.h"
#include "studios/StudioLogo.h"
#include "studios/StudioManager.h"

namespace backlot::test {

// The player's logo of a founded test game: `name` on the first template, colours and fonts.
inline StudioLogo plainLogo(const std::string& name = "Halcyon") { return StudioLogo(name, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
// A logo whose every part is off its first choice, for the tests that draw it.
inline StudioLogo drawnLogo() { return StudioLogo("Halcyon", 1, 2, 3, 4, 5, 0, 0, 1, 2); }
// A default logo carrying only the studio's name, as the simulator founds one.
inline StudioLogo namedLogo(const std::string& name) {
    StudioLogo logo;
    logo.setName(name);
    return logo;
}

// A game founded from the default data as the New Studio screen founds it and saved as `saveName`:
// the player's studio of `logo` with `cash` million.
inline bool foundGame(GameManager& gm, const std::string& saveName, const StudioLogo& logo = plainLogo(),
                      double cash = 75) {
    return FoundStudio::now(gm, logo, cash, saveName);
}

inline Studio* addStudio(GameManager& gm, const std::string& id, double cash) {
    Studio studio;
    studio.setID(id);
    studio.setCash(cash);
    Studio* added = gm.studioManager.addStudio(studio);
    EXPECT_NE(added, nullptr) << id;
    return added;
}

// A film named `name` of `studio` in `stage`, on the studio's list.
inline Movie& addMovie(GameManager& gm, Studio& studio, const std::string& name, MovieStage::Stage stage) {
    Movie* movie = gm.movieManager.createMovie(name);
    movie->setStudioID(studio.studioID);
    movie->updateStage(stage);
    studio.addMovie(movie->movieID);
    return *movie;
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
