/*
 * Turns the absolute week counter into calendar numbers and amounts in millions into short text,
 * and holds the shared clamping and rounding. formatMoney picks the suffix and leaves the digits
 * to sigDigits, while rangeHelper finishes with round3. No state is kept between calls.
 */
#include "core/Helper.h"

#include <cmath>
#include <fmt/format.h>

#include "core/Limits.h"

namespace backlot {

// Week 95 is week 48 of year 1, and week 96 is week 1 of year 2.
int Helper::getWeek(int week) { return week % Limits::WEEKS_PER_YEAR + 1; }
int Helper::getYear(int week) { return week / Limits::WEEKS_PER_YEAR; }
int Helper::getMonth(int week) { return week % 4 + 1; }

std::string Helper::formatMoney(double amount) {
    struct Scale {
        double below;
        double divisor;
        const char* suffix;
    };
    static constexpr Scale SCALES[] = {
        {1e3, 1.0, " M"}, {1e6, 1e3, " B"}, {1e9, 1e6, " T"}, {1e12, 1e9, " QA"},
    };
    const double magnitude = std::fabs(amount);
    // Thousands are a product: dividing by 1e-3 lands on the other side of a tie (0.10045 -> 100.4).
    if (magnitude < 1.0) return sigDigits(amount * 1000.0) + " K";
    // The first row whose limit exceeds the magnitude wins, so the rows must stay in rising order:
    // 2500 stops at 1e6 and gives "2.500 B".
    for (const Scale& s : SCALES)
        if (magnitude < s.below) return sigDigits(amount / s.divisor) + s.suffix;
    return sigDigits(amount / 1e12) + " QI";
}

std::string Helper::sigDigits(double amount) {
    if (amount == 0.0) return "0";
    if (amount < 1.0) {
        // Four decimals with no zero before the point when the whole part is zero.
        std::string text = fmt::format("{:.4f}", amount);
        const auto zero = text.find("0.");
        // Only a leading zero goes, so "-0.5000" becomes "-.5000" but the zero in "10.0" would
        // stay.
        if (zero != std::string::npos && (zero == 0 || (zero == 1 && text[0] == '-'))) text.erase(zero, 1);
        return text;
    }
    if (amount < 10.0) return fmt::format("{:.3f}", amount);
    if (amount < 100.0) return fmt::format("{:.2f}", amount);
    if (amount < 1000.0) return fmt::format("{:.1f}", amount);
    return fmt::format("{:.0f}", amount);
}

double Helper::getValue(double val) {
    if (val < 0.0) return 0.0;
    if (val > 100.0) return 100.0;
    return val;
}

double Helper::rangeHelper(double lowX, double highX, double lowY, double highY, double value) {
    if (value < lowX) return lowY;
    if (value > highX) return highY;
    // lowY may exceed highY for a falling scale; lowX must be below highX.
    return round3((highY - lowY) / (highX - lowX) * (value - lowX) + lowY);
}

double Helper::round3(double value) { return std::nearbyint(value * 1000.0) / 1000.0; }

int Helper::roundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace backlot
