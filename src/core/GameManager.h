#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "career/Career.h"
#include "core/DefaultManager.h"
#include "core/Founding.h"
#include "core/GameInfo.h"
#include "core/ThreadManager.h"
#include "movies/MarketingManager.h"
#include "movies/MovieManager.h"
#include "news/NewsRecorder.h"
#include "people/AvatarManager.h"
#include "people/NameManager.h"
#include "people/PersonManager.h"
#include "persistence/FileManager.h"
#include "persistence/SaveManager.h"
#include "rules/ContestLedger.h"
#include "simulation/AwardManager.h"
#include "simulation/TitleGenerator.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioLogoManager.h"
#include "studios/StudioManager.h"

namespace backlot {

class Preferences;

// The root of the running game: owns one of every manager for the life of the process and is passed by
// reference to every simulation step and screen.
class GameManager {
public:
    static constexpr std::int32_t VERSION = 1;

    // `preferences` is the device store (theme, help keys); it must outlive the root. `dataPath` is
    // the folder that holds the saves.
    explicit GameManager(Preferences& preferences, std::string dataPath = FileManager::defaultDataPath());
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Start-up of the game root: the managers in their fixed order (the window starts its own after).
    void start() { initialize(); }
    void initialize();

    Preferences& preferences() { return prefs; }

    ThreadManager threadManager;
    FileManager fileManager;
    SaveManager saveManager;
    GameInfo gameInfo;
    // The rule set and world seed chosen at founding; kept with the save beside the specified files.
    Founding founding;
    // The Contest rules' debts, records and closures; empty in a Classic game.
    ContestLedger contest;
    DefaultManager defaultManager;
    AvatarManager avatarManager;
    NameManager nameManager;
    TitleGenerator titleGenerator{*this};
    PersonManager personManager{*this};
    MovieManager movieManager{*this};
    AwardManager awardManager{*this};
    MarketingManager marketingManager;
    StudioManager studioManager{*this};
    FranchiseManager franchiseManager{*this};
    StudioLogoManager studioLogoManager;
    // The trade news of the week, written as the simulation runs.
    NewsRecorder news{*this};
    // The board's goals, milestones, scenario and ending; kept with the save beside the specified files.
    Career career{*this};

private:
    Preferences& prefs;
};

}  // namespace backlot
