#include "persistence/SaveDigest.h"

#include <array>
#include <bit>
#include <cstring>

#include "core/GameInfo.h"

namespace backlot {
namespace {

// A save's text is megabytes, so it is folded eight bytes at a time into four lanes that do not wait
// on one another; the lanes and the tail are then mixed into one value. The digest never leaves the
// game, so it only has to tell texts apart, not match any published hash.
constexpr std::uint64_t SEED = 0x9E3779B97F4A7C15ull;
constexpr std::array<std::uint64_t, 4> LANE_PRIMES = {0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                                      0x85EBCA77C2B2AE63ull, 0x27D4EB2F165667C5ull};

// Every bit of the result depends on every bit of `value`.
constexpr std::uint64_t mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ull;
    value ^= value >> 33;
    return value;
}

std::uint64_t word(const char* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint64_t fold(std::uint64_t hash, std::string_view bytes) {
    std::array<std::uint64_t, 4> lanes = {hash, hash ^ LANE_PRIMES[0], hash ^ LANE_PRIMES[1], hash ^ LANE_PRIMES[2]};
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    for (; end - at >= 32; at += 32)
        for (std::size_t k = 0; k < lanes.size(); ++k)
            lanes[k] = std::rotl((lanes[k] ^ word(at + 8 * k)) * LANE_PRIMES[k], 31);
    std::uint64_t tail = 0;
    for (int shift = 0; at != end; ++at, shift = (shift + 8) % 64) {
        tail ^= static_cast<std::uint64_t>(static_cast<unsigned char>(*at)) << shift;
        if (shift == 56) {
            lanes[0] = std::rotl((lanes[0] ^ tail) * LANE_PRIMES[0], 31);
            tail = 0;
        }
    }
    std::uint64_t out = mix(bytes.size() ^ tail);
    for (const std::uint64_t lane : lanes) out = mix(out ^ lane) * LANE_PRIMES[3];
    return out;
}

std::uint64_t fold(std::uint64_t hash, std::uint64_t value) { return mix(hash ^ mix(value + SEED)); }

}  // namespace

std::uint64_t SaveDigest::ofRegistries(std::string_view saveText) {
    // The game-state block ahead of the registries carries the time stamp.
    constexpr std::string_view MARKER = "\n:MOVIES";
    const std::size_t at = saveText.find(MARKER);
    return at == std::string_view::npos ? SEED : fold(SEED, saveText.substr(at));
}

std::uint64_t SaveDigest::of(std::uint64_t registries, const GameInfo& info) {
    std::uint64_t hash = registries;
    hash = fold(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.week)));
    hash = fold(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.prestige)));
    return fold(hash, std::bit_cast<std::uint64_t>(info.startingCash));
}

}  // namespace backlot
