#pragma once

#include <cstdint>
#include <string>

namespace backlot {

// Every random draw of the game goes through this one shared generator. It is guarded by a mutex,
// so the main loop may draw while a background job runs. `seed` makes every later draw reproducible;
// until it is called the generator starts from the current time.
class Rand {
public:
    static void seed(std::uint64_t value);

    // Uniform integer in [min, max); max below min is raised to min, and max == min returns min.
    static int rand(int min, int max);
    static int randInt(int min, int max);
    // Uniform in [min, max).
    static double randF(double min, double max);
    // Normal deviate (Box-Muller).
    static double randGaussian(double mean, double stdDev);
    // Bell-shaped draw between min and max: floor(g * (max - min)) + min with g ~ N(0.5, 0.22) in [0, 1].
    static double randDist(double min, double max);
    // `length` characters from the 62 letters and digits.
    static std::string getID(int length);

private:
    static double unit();
};

}  // namespace backlot
