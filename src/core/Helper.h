#pragma once

#include <string>

namespace backlot {

// Small numeric and text helpers used across the game, and the calendar on the absolute week
// counter (48 weeks a year, twelve months of four weeks).
struct Helper {
    // Week of the year, 1 to 48.
    static int getWeek(int week);
    static int getYear(int week);
    // The week's place in its four-week month, 1 to 4.
    static int getMonth(int week);

    // Money in millions as text with a magnitude suffix: "250.0 K", "12.50 M", "1.500 B".
    static std::string formatMoney(double amount);
    // Four significant digits by magnitude: ".5000", "2.000", "12.50", "250.0", "1500".
    static std::string sigDigits(double amount);
    // Clamp to the 0 to 100 score range.
    static double getValue(double val);
    // Clamped linear interpolation, rounded to three decimals.
    static double rangeHelper(double lowX, double highX, double lowY, double highY, double value);

    // Rounding used for money and scores: ties go to the even neighbour.
    static double round3(double value);
    static int roundToInt(double value);
};

}  // namespace backlot
