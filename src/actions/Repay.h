#pragma once

#include <cstdint>

namespace backlot {

class GameManager;

// The player pays back part or all of the studio's debt from its cash (Contest rules only).
class Repay {
public:
    enum class Refusal : std::int32_t {
        None,
        NotContest,    // only the Contest rules lend
        GameOver,      // the studio went bankrupt
        NotPositive,   // nothing (or a negative amount) offered
        MoreThanDebt,  // more than the studio owes
        NotEnoughCash  // more than the studio holds
    };

    explicit Repay(double amount) : amount(amount) {}

    Refusal check(const GameManager& gm) const;
    // The studio's cash and debt both fall by the amount. Does nothing unless check() gives None.
    void apply(GameManager& gm) const;

private:
    double amount;
};

}  // namespace backlot
