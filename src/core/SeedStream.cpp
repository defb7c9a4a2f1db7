#include "core/SeedStream.h"

namespace backlot {

namespace {

// splitmix64's finaliser: a cheap, well-mixed step whose whole state is one word.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// FNV-1a over the purpose's bytes, so that streams of different purposes start far apart.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

constexpr std::uint64_t GOLDEN = 0x9e3779b97f4a7c15ULL;

}  // namespace

SeedStream::SeedStream(std::uint64_t worldSeed, std::string_view purpose, std::uint64_t key)
    : state(mix(mix(worldSeed ^ hashOf(purpose)) + key * GOLDEN)) {}

std::uint64_t SeedStream::next() {
    state += GOLDEN;
    return mix(state);
}

double SeedStream::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double SeedStream::uniform(double min, double max) { return min + (max - min) * unit(); }

std::int64_t SeedStream::between(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(max - min) + 1;
    if (span == 0) return static_cast<std::int64_t>(next());  // the whole 64-bit range
    return min + static_cast<std::int64_t>(next() % span);
}

bool SeedStream::chance(double p) { return unit() < p; }

}  // namespace backlot
