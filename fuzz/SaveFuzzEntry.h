#pragma once

// The save fuzz input, shared by the libFuzzer target and the corpus replay in the test suite.
// Every line of the input goes to every record reader; a record that reads must write a line that reads
// back to the same text. The whole input is then loaded as the body of a save (save.vrel beside a fixed
// game-state block); a save that loads must save and load again to the same lines. A broken property
// aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "movies/BoxOffice.h"
#include "movies/GenrePopularity.h"
#include "movies/Movie.h"
#include "people/Avatar.h"
#include "people/Cast.h"
#include "people/Contract.h"
#include "people/Person.h"
#include "simulation/AwardInfo.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "studios/StudioLogo.h"

namespace backlot::fuzz {

inline void requireSave(bool condition) {
    if (!condition) std::abort();
}

// A record that reads writes a line that reads back and writes the same text again.
template <class Record>
void checkRecord(std::string_view line) {
    Record first;
    if (!first.load(line)) return;
    const std::string written = first.output();
    Record second;
    requireSave(second.load(written));
    requireSave(second.output() == written);
}

// One game root with its own data directory, reused by every input of the process.
struct SaveFuzzWorld {
    SaveFuzzWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "backlot-savefuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dataPath = pattern;
        gm = std::make_unique<GameManager>(prefs, dataPath.string());
        gm->initialize();
        std::filesystem::create_directories(dataPath / "SAVE_Fuzz");
        std::ofstream(dataPath / "SAVE_Fuzz" / "gameInfo.vrel")
            << "1\nFuzz,0,48,0,75.000\nPLAYER,[Lumen,2,0,3,1,4,1,0,2,2],250.000,1\n\n" << GenrePopularity().output()
            << "\n";
    }
    ~SaveFuzzWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(dataPath, ignored);
    }

    std::filesystem::path dataPath;
    MemoryPreferences prefs;
    std::unique_ptr<GameManager> gm;
};

inline SaveFuzzWorld& saveFuzzWorld() {
    static SaveFuzzWorld world;
    return world;
}

inline int saveFuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        checkRecord<Movie>(line);
        checkRecord<Contract>(line);
        checkRecord<Cast>(line);
        checkRecord<BoxOffice>(line);
        checkRecord<Person>(line);
        checkRecord<Avatar>(line);
        checkRecord<Studio>(line);
        checkRecord<StudioLogo>(line);
        checkRecord<Franchise>(line);
        checkRecord<AwardInfo>(line);
        checkRecord<GenrePopularity>(line);
        start = end + 1;
    }

    SaveFuzzWorld& world = saveFuzzWorld();
    SaveManager& saves = world.gm->saveManager;
    std::ofstream(world.dataPath / "SAVE_Fuzz" / "save.vrel", std::ios::binary | std::ios::trunc) << text;
    if (saves.loadSave("Fuzz")) {
        const std::vector<std::string> lines = saves.getSaveLines();
        requireSave(saves.saveFile("FuzzAgain"));
        requireSave(saves.loadSave("FuzzAgain"));
        // The time stamp of the game-state copy (third line) is the only line allowed to differ.
        std::vector<std::string> again = saves.getSaveLines();
        requireSave(again.size() == lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) requireSave(k == 2 || again[k] == lines[k]);
    } else {
        requireSave(!saves.errorStr.empty());
    }
    requireSave(!saves.loading() && !saves.saving());
    return 0;
}

}  // namespace backlot::fuzz
