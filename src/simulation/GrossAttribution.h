#pragma once

#include <array>

#include "simulation/GrossBreakdown.h"
#include "simulation/GrossCauses.h"

namespace backlot {

// Splits a weekly gross into the baseline and its causes (see GrossCauses).
class GrossAttribution {
public:
    // The typical draws of the week's luck and of the audience kept from one week to the next: the
    // geometric means of their ranges, so that their causes come out at 0 on average.
    static double neutralLuck();
    static double neutralDecay();
    // The logarithmic mean of two positive amounts: (a − b) / ln(a / b), and a when they are equal.
    static double logMean(double a, double b);

    static GrossCauses explain(const GrossBreakdown& b);
    // The baseline and the exact amounts of the causes of a gross recorded as `gross`, rounded to
    // thousandths so that together they add up to it exactly.
    static GrossCauses settle(int week, double baseline, std::array<double, GrossCauses::COUNT> exact, double gross);
};

}  // namespace backlot
