#pragma once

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

    static GrossCauses explain(const GrossBreakdown& b);
};

}  // namespace backlot
