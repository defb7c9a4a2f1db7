#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backlot {

class Career;
class FileManager;
class GameManager;

// The finished careers of every game on this device, kept in the data folder beside (not inside) the
// saves, best first.
struct HallOfFame {
    static constexpr std::string_view FILE = "halloffame.vrel";

    struct Entry {
        std::int64_t score = 0;
        std::int32_t week = 0;  // when the career ended
        std::string rules;      // "Classic" or "Contest"
        std::string scenario;   // the scenario's title, or "Free play"
        std::string reason;     // how it ended
        std::string studio;
        bool operator==(const Entry&) const = default;
    };

    // The entry of the game's finished career.
    static Entry entryOf(GameManager& gm, const Career& career);
    // The entries, best score first (earlier endings first among equals); unreadable lines are skipped.
    static std::vector<Entry> list(const FileManager& files);
    // Adds an entry and writes the file again; false when it could not be written.
    static bool add(const FileManager& files, const Entry& entry);

    static std::string output(const Entry& entry);
    static std::optional<Entry> load(std::string_view line);
};

}  // namespace backlot
