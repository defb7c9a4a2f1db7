#pragma once

#include <cstdint>

namespace backlot {

// What the studio that owns a movie paid to buy it (a spec script or a film at a festival), and what the
// studio that sold it had already spent on it: those salaries and campaigns were not the owner's cost.
// Amounts are in thousandths of a million. Kept beside the save (PurchasesFile).
struct Purchase {
    bool known = true;        // false: the movie may have been bought before the save kept prices
    std::int64_t price = 0;
    std::int64_t salariesBefore = 0, marketingBefore = 0;

    bool operator==(const Purchase&) const = default;
};

}  // namespace backlot
