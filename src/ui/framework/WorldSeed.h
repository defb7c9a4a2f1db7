#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace backlot {

// The seed a new world is founded from. The New Studio screen shows one so that a player can pass a
// world on; `backlot --seed N` and `backlot-sim new --seed N` found the same world from N.
struct WorldSeed {
    // A whole number from 0 to 2^64 - 1 written in decimal digits only; none otherwise.
    static std::optional<std::uint64_t> parse(const std::string& text);
    // A fresh seed from the system's entropy, never from the game's own generator, so that showing
    // it changes no game draw.
    static std::uint64_t fresh();
};

}  // namespace backlot
