#pragma once

#include <cstdint>
#include <string_view>

#include "persistence/FileText.h"

namespace backlot {

class GameInfo;

// A fingerprint of what a save holds, to tell whether the game changed since it was last saved or
// loaded. It covers the registries (everything from the save text's movies marker on) and the game
// state's week, prestige and starting cash, and leaves out the save's time stamp, which differs
// between two saves of the same game.
struct SaveDigest {
    // The digest of a save.vrel text and the game state; a text without a movies marker digests as
    // the game state alone.
    static std::uint64_t of(const FileText& saveText, const GameInfo& info) { return of(ofRegistries(saveText), info); }
    // The same in two steps, so that the text's share, the costly one, can be worked out beside other
    // work: the share of the text, then the digest of that share and the game state.
    static std::uint64_t ofRegistries(const FileText& saveText);
    static std::uint64_t of(std::uint64_t registries, const GameInfo& info);
};

}  // namespace backlot
