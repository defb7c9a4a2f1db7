#include "persistence/SaveDigest.h"

#include <bit>

#include "core/GameInfo.h"

namespace backlot {
namespace {

// 64-bit FNV-1a, folded over one piece after another.
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

std::uint64_t fold(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= FNV_PRIME;
    }
    return hash;
}

std::uint64_t fold(std::uint64_t hash, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) {
        hash ^= (value >> shift) & 0xFF;
        hash *= FNV_PRIME;
    }
    return hash;
}

}  // namespace

std::uint64_t SaveDigest::of(std::string_view saveText, const GameInfo& info) {
    std::uint64_t hash = FNV_OFFSET;
    hash = fold(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.week)));
    hash = fold(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.prestige)));
    hash = fold(hash, std::bit_cast<std::uint64_t>(info.startingCash));
    // The game-state block ahead of the registries carries the time stamp.
    constexpr std::string_view MARKER = "\n:MOVIES";
    if (const std::size_t at = saveText.find(MARKER); at != std::string_view::npos)
        hash = fold(hash, saveText.substr(at));
    return hash;
}

}  // namespace backlot
