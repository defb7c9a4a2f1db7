#include "persistence/SaveDigest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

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

// The fold of a text given in pieces, the same wherever the pieces are cut.
class Fold {
public:
    explicit Fold(std::uint64_t hash) : lanes{hash, hash ^ LANE_PRIMES[0], hash ^ LANE_PRIMES[1], hash ^ LANE_PRIMES[2]} {}

    void add(std::string_view bytes) {
        size += bytes.size();
        if (held > 0) {
            const std::size_t take = std::min(block.size() - held, bytes.size());
            std::memcpy(block.data() + held, bytes.data(), take);
            held += take;
            bytes.remove_prefix(take);
            if (held < block.size()) return;
            round(block.data());
            held = 0;
        }
        for (; bytes.size() >= block.size(); bytes.remove_prefix(block.size())) round(bytes.data());
        if (!bytes.empty()) std::memcpy(block.data(), bytes.data(), bytes.size());
        held = bytes.size();
    }

    std::uint64_t finish() {
        std::uint64_t tail = 0;
        for (std::size_t k = 0; k < held; ++k) {
            tail ^= static_cast<std::uint64_t>(static_cast<unsigned char>(block[k])) << (8 * (k % 8));
            if (k % 8 == 7) {
                lanes[0] = std::rotl((lanes[0] ^ tail) * LANE_PRIMES[0], 31);
                tail = 0;
            }
        }
        std::uint64_t out = mix(size ^ tail);
        for (const std::uint64_t lane : lanes) out = mix(out ^ lane) * LANE_PRIMES[3];
        return out;
    }

private:
    void round(const char* at) {
        for (std::size_t k = 0; k < lanes.size(); ++k)
            lanes[k] = std::rotl((lanes[k] ^ word(at + 8 * k)) * LANE_PRIMES[k], 31);
    }

    std::array<std::uint64_t, 4> lanes;
    std::array<char, 32> block{};
    std::size_t held = 0;
    std::uint64_t size = 0;
};

std::uint64_t fold(std::uint64_t hash, std::uint64_t value) { return mix(hash ^ mix(value + SEED)); }

}  // namespace

std::uint64_t SaveDigest::ofRegistries(const FileText& saveText) {
    // The game-state block ahead of the registries carries the time stamp: the digest starts at the
    // movies' marker, which begins a line and is split by no piece's end.
    constexpr std::string_view MARKER = ":MOVIES\n";
    Fold folded(SEED);
    bool found = false;
    bool lineStart = true;
    for (std::string_view piece : saveText.pieces()) {
        if (!found) {
            std::size_t at = std::string_view::npos;
            if (lineStart && piece.starts_with(MARKER))
                at = 0;
            else if (const std::size_t newline = piece.find("\n:MOVIES\n"); newline != std::string_view::npos)
                at = newline + 1;
            lineStart = piece.ends_with('\n');
            if (at == std::string_view::npos) continue;
            found = true;
            piece.remove_prefix(at);
        }
        folded.add(piece);
    }
    return found ? folded.finish() : SEED;
}

std::uint64_t SaveDigest::of(std::uint64_t registries, const GameInfo& info) {
    std::uint64_t hash = registries;
    hash = fold(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.week)));
    hash = fold(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.prestige)));
    return fold(hash, std::bit_cast<std::uint64_t>(info.startingCash));
}

}  // namespace backlot
