/*
 * Plays a world out on a throwaway game, then joins each resulting list of lines into one text and
 * puts it in the real game's default data. A run without studios or people leaves that data
 * untouched.
 */
#include "actions/GeneratedWorld.h"

#include <filesystem>
#include <string>
#include <vector>

#include "actions/DefaultsGenerator.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "core/SeedStream.h"

namespace backlot {

namespace {

// Every line gets a newline, the last one too; an empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace

bool GeneratedWorld::makeDefaults(GameManager& gm) {
    const std::uint64_t worldSeed = gm.founding.worldSeed;
    // The year's own seed, apart from the game's, so the year played and the weeks after it differ.
    const std::uint64_t yearSeed = SeedStream(worldSeed, "world year").next();
    MemoryPreferences prefs;
    GameManager scratch(prefs, std::filesystem::temp_directory_path().string());
    scratch.start();
    const DefaultsGenerator::Files files =
        DefaultsGenerator(yearSeed, DefaultsGenerator::Rivals::FromSeed).generate(scratch);
    Rand::seed(worldSeed);
    // Movies, awards and franchises may be empty. The reseed comes first, so a failure also leaves
    // the generator at the world seed.
    if (files.studios.empty() || files.people.empty()) return false;
    DefaultManager& defaults = gm.defaultManager;
    defaults.defaultMoviesB = joined(files.movies);
    defaults.defaultStudiosB = joined(files.studios);
    defaults.defaultPeopleB = joined(files.people);
    defaults.defaultAwardsB = joined(files.awards);
    defaults.defaultFranchisesB = joined(files.franchises);
    return true;
}

}  // namespace backlot
