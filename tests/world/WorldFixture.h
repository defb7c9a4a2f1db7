#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../ScratchDir.h"
#include "core/GameManager.h"
#include "core/Preferences.h"

namespace backlot::test {

// A started game root over an empty data directory of its own, removed afterwards.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        data = scratchDir("backlot-world");
        gm = std::make_unique<GameManager>(prefs, data.string());
        gm->start();
    }
    void TearDown() override {
        gm.reset();
        std::filesystem::remove_all(data);
    }

    // A second root over the same data directory, as a later run of the game would see it.
    std::unique_ptr<GameManager> reopen() {
        auto other = std::make_unique<GameManager>(prefs, data.string());
        other->start();
        return other;
    }

    std::filesystem::path data;
    MemoryPreferences prefs;
    std::unique_ptr<GameManager> gm;
};

}  // namespace backlot::test
