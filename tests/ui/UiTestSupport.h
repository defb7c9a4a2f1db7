#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "../TestWorld.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "movies/Movie.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/screens/Screens.h"

namespace backlot::test {

// Warnings logged since the last call (the test main collects every message of warning level).
QStringList takeWarnings();
// Advances the fixed-step animation clock by one 16 ms frame.
void advanceAnimations();

// An engine over an in-memory preference store and a throw-away data directory.
struct UiFixture {
    QTemporaryDir dir;
    MemoryPreferences prefs;
    Engine engine{prefs, dir.path()};

    UiFixture() { registerScreens(engine.screenManager); }

    // Runs `count` frames of 16 ms: the engine's tick, the animations, then pending events.
    void frames(int count);
    // Runs frames until no background job is left (at most a few seconds).
    bool idle();
};

// The whole window shown offscreen, for the tests that render views and save screenshots.
struct WindowFixture : UiFixture {
    // Drops the warnings logged so far, then loads and shows the window and lets its opening jobs end.
    void showWindow();
    // After `settle` frames, saves the window as `name`.png in the screenshots folder.
    void shot(const QString& name, int settle);
};

// A new film of `studio` in `stage` with `weeksLeft`, added to the studio's list.
inline Movie& stagedMovie(GameManager& gm, Studio& studio, const std::string& name, MovieStage::Stage stage,
                          int weeksLeft) {
    Movie& movie = addMovie(gm, studio, name, stage);
    movie.setWeeksLeft(weeksLeft);
    return movie;
}

}  // namespace backlot::test
