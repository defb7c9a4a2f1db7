#pragma once

#include <cstdint>

namespace backlot {

class GameManager;

// The player draws on the studio's credit line (Contest rules only).
class Borrow {
public:
    enum class Refusal : std::int32_t {
        None,
        NotContest,     // only the Contest rules lend
        GameOver,       // the studio went bankrupt
        NotPositive,    // nothing (or a negative amount) asked for
        OverCreditLine  // more than the credit line still allows
    };

    explicit Borrow(double amount) : amount(amount) {}

    Refusal check(const GameManager& gm) const;
    // The studio's cash and debt both grow by the amount. Does nothing unless check() gives None.
    void apply(GameManager& gm) const;

private:
    double amount;
};

}  // namespace backlot
