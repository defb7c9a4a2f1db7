#pragma once

#include <cstdint>
#include <string_view>

namespace backlot {

// A random stream of its own for what the game adds beside its specified rules, so that none of it
// draws on the shared generator (`Rand`) and every specified outcome stays as it was. A stream is named
// by the world seed, a purpose and a key (a week, a studio's number...): the same three give the same
// draws in any run and after any load, so nothing of it needs saving.
class SeedStream {
public:
    SeedStream(std::uint64_t worldSeed, std::string_view purpose, std::uint64_t key = 0);

    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [min, max).
    double uniform(double min, double max);
    // Uniform integer in [min, max]; max below min returns min.
    std::int64_t between(std::int64_t min, std::int64_t max);
    // True with probability p.
    bool chance(double p);

private:
    std::uint64_t state;
};

}  // namespace backlot
