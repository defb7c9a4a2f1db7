#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Preferences.h"

namespace backlot {

// A game root with helpers to register movies in a given stage with given weekly grosses and spending.
class FiguresFixture : public ::testing::Test {
protected:
    FiguresFixture() : gm(prefs) {}

    // Registers a movie; `spent` is paid as the writer's salary, so it is what getBudget reports.
    Movie& addMovie(const std::string& id, MovieStage::Stage stage, std::vector<double> grosses = {},
                    double targetBudget = 0, double spent = 0) {
        auto movie = std::make_unique<Movie>();
        movie->setID(id);
        movie->updateStage(stage);
        for (double gross : grosses) movie->addBoxOffice(gross);
        movie->setTargetBudget(targetBudget);
        if (spent > 0) movie->writer = Contract("W" + id, spent, 0);
        Movie* stored = movie.get();
        EXPECT_TRUE(gm.movieManager.addMovie(std::move(movie)));
        return *stored;
    }

    MemoryPreferences prefs;
    GameManager gm;
};

}  // namespace backlot
