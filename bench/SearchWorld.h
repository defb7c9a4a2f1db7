#pragma once

#include <array>
#include <vector>

#include "core/GameManager.h"
#include "core/Rand.h"

namespace backlot {

// A game some decades in: `people` registered people of whom `active` are still working, each with a
// career of scored jobs on finished movies, and a few dozen movies in production holding people busy.
// Shared by the search benchmark and the test that checks the search's career figures against a plain walk.
inline void buildSearchWorld(GameManager& gameManager, int people, int active, int movies) {
    Rand::seed(42);
    gameManager.nameManager.initialize();
    Studio studio;
    studio.setID("STUDIO");
    studio.setCash(500);
    studio.setPrestige(7);
    gameManager.studioManager.addStudio(studio);

    // Professions in the proportions of the talent pools: 5 actors to 1 director to 1 writer.
    std::array<std::vector<Person*>, Person::TYPE_COUNT> byType;
    for (int i = 0; i < people; ++i) {
        const int slot = i % 7;
        const auto type = slot < 5 ? Person::Type::Actor : (slot == 5 ? Person::Type::Director : Person::Type::Writer);
        Person* person = gameManager.personManager.createRandom(type, Rand::rand(20, 80));
        if (i >= active) {
            person->retire();
            gameManager.personManager.removeActivePerson(*person);
        }
        byType[static_cast<std::size_t>(type)].push_back(person);
    }

    const auto pick = [&](Person::Type type) {
        const auto& pool = byType[static_cast<std::size_t>(type)];
        return pool[static_cast<std::size_t>(Rand::rand(0, static_cast<int>(pool.size())))];
    };
    const auto sign = [&](Movie& movie, Person& person, int review) {
        Contract contract(person.personID, Rand::randF(0.1, 10), Rand::rand(0, 4));
        contract.setReview(review);
        person.addMovie(movie.movieID);
        return contract;
    };
    for (int m = 0; m < movies; ++m) {
        Movie* movie = gameManager.movieManager.createMovie("Movie " + std::to_string(m));
        movie->setStudioID("STUDIO");
        // One movie in forty is still being made: its people are busy and not yet scored.
        const bool inProduction = m % 40 == 0;
        movie->updateStage(inProduction ? MovieStage::Stage::Filming : MovieStage::Stage::Done);
        const auto score = [&] { return inProduction ? -1 : Rand::rand(30, 95); };
        movie->writer = sign(*movie, *pick(Person::Type::Writer), score());
        movie->director = sign(*movie, *pick(Person::Type::Director), score());
        for (int c = 0; c < 3; ++c) {
            Person* actor = pick(Person::Type::Actor);
            if (movie->getRole(*actor) != "N/A") continue;
            movie->addRole(c == 0 ? Cast::Role::Lead : Cast::Role::Supporting);
            movie->cast.back().contract = sign(*movie, *actor, score());
        }
        if (inProduction) continue;
        movie->setReleaseWeek(Rand::rand(0, 2000));
        movie->setReview(score());
        for (int week = 0; week < 6; ++week) movie->addBoxOffice(Rand::randF(0, 40));
        gameManager.movieManager.removeActiveMovie(*movie);
    }
}

}  // namespace backlot
