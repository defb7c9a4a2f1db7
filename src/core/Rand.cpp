/*
 * Draws random numbers from one process-wide 64-bit engine. Each draw goes through next, which
 * locks the engine for a single step; unit turns a step into a fraction, and the other
 * distributions build on unit or rand. With a fixed seed, results depend on the order of calls, so
 * adding or removing a draw shifts later ones.
 */
#include "core/Rand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <random>

namespace backlot {
namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937_64 engine{static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count())};
};

Generator& generator() {
    static Generator g;
    return g;
}

std::uint64_t next() {
    Generator& g = generator();
    std::lock_guard lock(g.mutex);
    return g.engine();
}

__extension__ typedef unsigned __int128 Wide;

constexpr std::string_view ID_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

void Rand::seed(std::uint64_t value) {
    Generator& g = generator();
    std::lock_guard lock(g.mutex);
    g.engine.seed(value);
}

double Rand::unit() {
    // 53 random bits give every double in [0, 1) on an even grid.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Rand::rand(int min, int max) {
    // An empty range returns without using up a draw.
    if (max <= min) return min;
    // Widened to 64 bits first, since max - min can overflow an int.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 64 random bits onto the range with negligible bias.
    const auto offset = static_cast<std::uint64_t>((static_cast<Wide>(next()) * range) >> 64);
    // For rand(1, 7) the range is 6; a raw draw of 2^63 gives offset 3 and the result 4.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

int Rand::randInt(int min, int max) { return rand(min, max); }

double Rand::randF(double min, double max) { return unit() * (max - min) + min; }

double Rand::randGaussian(double mean, double stdDev) {
    const double u1 = unit();
    const double u2 = unit();
    // unit can return 0 but not 1, so 1.0 - u1 stays above 0 and the logarithm is finite.
    const double z = std::sqrt(-2.0 * std::log(1.0 - u1)) * std::sin(2.0 * std::numbers::pi * (1.0 - u2));
    return z * stdDev + mean;
}

double Rand::randDist(double min, double max) {
    const double g = std::clamp(randGaussian(0.5, 0.22), 0.0, 1.0);
    // From 0 to 10, g = 0.57 gives 5, and 10 itself needs g = 1.
    return std::floor(g * (max - min)) + min;
}

std::string Rand::getID(int length) {
    std::string id;
    id.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        id.push_back(ID_CHARS[static_cast<std::size_t>(randInt(0, static_cast<int>(ID_CHARS.size())))]);
    return id;
}

}  // namespace backlot
